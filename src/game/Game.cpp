// The game library is filled by the subsystem folders.
namespace velmora {
int GameLibraryVersion() { return 1; }
} // namespace velmora
