#pragma once
// The command sender of the socket connection: every command the client sends, with its payload,
// acknowledgement and staged time-outs.

class TSocket_HandlingCalls {
public:
};
