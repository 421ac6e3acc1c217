/*
 * Puts the sensor into its bootloader with one command and its answer.
 */
#include "core/firmware/UpdateMode.h"

namespace kuvot {

int EnterUpdateMode(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer)
{
    const CommandFrame command = MakeCommand(Command::EnterUpdateMode);
    // The adapter's echo is read off first, so that it is not taken for the acknowledgement.
    link.LinkWrite(handle, command.data(), kEchoLength);
    link.LinkRead(handle, buffer.data(), kEchoLength);
    return link.LinkRead(handle, buffer.data(), AnswerLength::Acknowledge);
}

} // namespace kuvot
