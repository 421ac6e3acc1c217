/*
 * Runs request-answer exchanges through an AdapterLink: write the three-byte frame, read its echo,
 * pause on the link's clock when asked, then read the answer into the same buffer and check it
 * with CheckAnswer.
 */
#include "core/link/Exchange.h"

namespace kuvot {

void SendFrame(AdapterLink& link, FtHandle handle, const CommandFrame& frame, std::uint8_t* buffer)
{
    link.LinkWrite(handle, frame.data(), kEchoLength);
    // The line returns every byte sent; the echo is read and dropped unexamined.
    link.LinkRead(handle, buffer, kEchoLength);
}

ExchangeResult Exchange(AdapterLink& link, FtHandle handle, const CommandFrame& frame, std::uint8_t* buffer,
                        int answerLength, int pauseMs, bool hasChecksum)
{
    SendFrame(link, handle, frame, buffer);
    // With pauseMs 0 no clock call happens and the answer read follows the echo read at once.
    if (pauseMs > 0)
        link.clock().pause(pauseMs);
    ExchangeResult result;
    result.received = link.LinkRead(handle, buffer, static_cast<unsigned>(answerLength));
    // Length is checked before the checksum, so a short answer reports Short even if its bytes are
    // wrong; received keeps the raw count for the caller.
    result.status = CheckAnswer(buffer, result.received, answerLength, hasChecksum);
    return result;
}

} // namespace kuvot
