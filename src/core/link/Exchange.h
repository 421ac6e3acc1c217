#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

namespace kuvot {

struct ExchangeResult {
    int received = 0; // what the answer read returned
    AnswerStatus status = AnswerStatus::Short;
    bool ok() const { return status == AnswerStatus::Ok; }
};

// One request-answer exchange on the single-wire line: send the frame, read
// its echo into `buffer`, wait `pauseMs` for the sensor to work, then read the
// answer into `buffer` from index 0 and check it. `buffer` must hold at least
// max(3, answerLength) bytes. The caller purges when its operation ends.
ExchangeResult Exchange(AdapterLink& link, FtHandle handle, const CommandFrame& frame, std::uint8_t* buffer,
                        int answerLength, int pauseMs = 0, bool hasChecksum = true);

// A request without an answer (cell writes): the frame and its echo only.
void SendFrame(AdapterLink& link, FtHandle handle, const CommandFrame& frame, std::uint8_t* buffer);

} // namespace kuvot
