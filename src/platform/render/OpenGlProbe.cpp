/*
 * Learns which renderer string an OpenGL context would report, and judges from that string or from
 * device nodes whether rendering would be in software. While SDL's video is not running,
 * ProbeOpenGlRenderer forks a child that opens a throwaway window and sends the string through a
 * pipe, which the parent reads until end of file or a deadline. With video already running, the
 * same question is asked in this process. Either way an empty renderer string ends as nullopt.
 */
#include "platform/render/OpenGlProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace platform::render {

namespace {

constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER
// A driver that has not answered by then is not one to present through.
constexpr auto kProbeTime = std::chrono::seconds(3);

// Makes a hidden OpenGL window and reads the renderer of its context; empty when there is none.
std::string AskOpenGl() {
  std::string renderer;
  SDL_Window *window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window)
    return renderer;
  if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
    using GetString = const unsigned char *(*)(unsigned);
    // The lookup and the call need a current context, which SDL_GL_CreateContext has just made;
    // the text is copied into a string before that context is deleted.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (const unsigned char *text = get ? get(kGlRenderer) : nullptr)
      renderer = reinterpret_cast<const char *>(text);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(window);
  return renderer;
}

std::optional<std::string> AnswerOf(const std::string &renderer) {
  if (renderer.empty())
    return std::nullopt;
  return renderer;
}

[[noreturn]] void AnswerFromChild(int fd) {
  // Drivers that fail say so on stderr; the parent decides what that means.
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0)
    ::dup2(null, STDERR_FILENO);
  // The leading dash makes an answer without a renderer still one byte long, so the parent can
  // tell it from a child that died before writing.
  std::string answer = "-";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    answer += AskOpenGl();
  // A pipe may take only part of the answer, so writing goes on from `done`.
  for (std::size_t done = 0; done < answer.size();) {
    const ssize_t n = ::write(fd, answer.data() + done, answer.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  // No destructors or exit handlers of the parent's state run here.
  ::_exit(0);
}

} // namespace

bool IsSoftwareOpenGl(std::string_view renderer) {
  std::string lower(renderer);
  for (char &c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Mesa's classic software driver calls itself "Software Rasterizer".
  for (const char *name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (lower.find(name) != std::string::npos)
      return true;
  return false;
}

bool NoGpuDevice() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists("/dev/dxg", ec) || fs::exists("/dev/nvidiactl", ec))
    return false;
  // If the directory cannot be opened, the iterator starts at its end, the loop is skipped and the
  // result is true.
  for (const auto &entry : fs::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD"))
      return false;
  }
  return true;
}

std::optional<std::string> ProbeOpenGlRenderer() {
  if (SDL_WasInit(SDL_INIT_VIDEO))
    return AnswerOf(AskOpenGl());
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0)
    return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(fds[0]);
    AnswerFromChild(fds[1]);
  }
  ::close(fds[1]);

  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + kProbeTime;
  bool finished = false;
  // The parent has closed its own write end by now; otherwise read would never report end of file
  // after the child exits.
  while (!finished) {
    // Worked out anew each round, so interrupted polls and partial reads cannot stretch the total
    // wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      break;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0)
      break;
    char buffer[256];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      finished = true;
    else
      answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  // A child stuck in a driver must be killed first, or the waitpid below would block for as long
  // as it hangs.
  if (!finished)
    ::kill(child, SIGKILL);
  // Collects the child so it does not stay a zombie, trying again when a signal interrupts.
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (!finished || answer.empty())
    return std::nullopt;
  // Drops the dash: "-llvmpipe" gives "llvmpipe", and "-" alone gives nullopt.
  return AnswerOf(answer.substr(1));
}

} // namespace platform::render
