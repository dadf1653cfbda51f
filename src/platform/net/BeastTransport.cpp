// WebSocket links on Boost.Beast, driven by polling an io_context of their own on the main thread.
#include "platform/net/WebSocketTransport.h"

#include <deque>
#include <optional>
#include <variant>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace platform::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

using PlainWs = websocket::stream<beast::tcp_stream>;
using SecureWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// A peer that goes away is a closed link; anything else is a failure.
bool IsOrderlyEnd(const error_code &ec) {
  // stream_truncated is a TLS peer that dropped the TCP link without sending its closing alert
  // first.
  return ec == websocket::error::closed || ec == asio::error::eof || ec == asio::error::connection_reset ||
         ec == asio::ssl::error::stream_truncated || ec == beast::http::error::end_of_stream;
}

// Each step is started by the completion handler of the one before: resolve, connect, TLS if
// wanted, WebSocket handshake, then a standing read and one write at a time. Handlers run only
// inside Poll, so the flags need no lock. They capture this and a reference to the stream inside
// ws_, so neither may move or be replaced while an operation is pending. Once ended_ is set, the
// only event still reported is the Closed of the Fail that set it.
class BeastTransport final : public WebSocketTransport {
public:
  BeastTransport() : resolver_(ioc_) {}

  ~BeastTransport() override {
    // Pending handlers are destroyed with the io_context, never called.
    ended_ = true;
  }

  void Connect(const WebSocketTarget &target) override {
    // Kept as a member because later handlers read the host, port and path after this call has
    // returned.
    target_ = target;
    if (target.tls) {
      // The failure has already queued a Closed event, which the next Poll hands out.
      if (!PrepareTls())
        return;
      ws_.emplace<SecureWs>(ioc_, *tls_);
    } else {
      ws_.emplace<PlainWs>(ioc_);
    }
    resolver_.async_resolve(target.host, target.port,
                            [this](const error_code &ec, tcp::resolver::results_type results) {
                              // A completion queued before Close() must not open a new socket.
                              if (ended_)
                                return;
                              if (ec)
                                return Fail(ec, "cannot resolve " + target_.host);
                              std::visit([&](auto &ws) { ConnectTcp(ws, results); }, ws_);
                            });
  }

  void Send(std::string text) override {
    if (ended_ || closing_)
      return;
    // Text sent before the handshake is done waits here; the handler that opens the link starts
    // the first write.
    writes_.push_back(std::move(text));
    if (open_)
      std::visit([this](auto &ws) { WriteNext(ws); }, ws_);
  }

  void Close() override {
    if (ended_ || closing_)
      return;
    closing_ = true;
    // Before the link is open there is no one to say goodbye to: the socket is dropped at once,
    // and queued text is never sent. An open link writes its queue first.
    if (!open_) {
      resolver_.cancel();
      std::visit([&](auto &ws) { CloseTcp(ws); }, ws_);
      ended_ = true;
      return;
    }
    std::visit([this](auto &ws) { CloseWhenWritten(ws); }, ws_);
  }

  void Poll(std::vector<TransportEvent> &out, std::chrono::milliseconds wait) override {
    // An io_context that ran out of work is stopped, and runs nothing more until it is restarted.
    if (ioc_.stopped())
      ioc_.restart();
    // Blocks for the first handler only, for at most the wait; poll() below then runs whatever
    // else is ready without blocking.
    if (wait.count() > 0 && ioc_.run_one_for(wait) > 0) {
      if (ioc_.stopped())
        ioc_.restart();
    }
    ioc_.poll();
    for (auto &e : events_)
      out.push_back(std::move(e));
    events_.clear();
  }

private:
  bool PrepareTls() {
    tls_.emplace(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
    tls_->set_verify_mode(ssl::verify_peer);
    error_code ec;
    // A given file is used instead of the system's certificates, not in addition to them.
    if (!target_.ca_file.empty())
      tls_->load_verify_file(target_.ca_file, ec);
    else
      tls_->set_default_verify_paths(ec);
    if (ec) {
      Fail(ec, "cannot load trusted certificates" +
                   (target_.ca_file.empty() ? std::string() : " from " + target_.ca_file));
      return false;
    }
    return true;
  }

  template <class Ws> void ConnectTcp(Ws &ws, const tcp::resolver::results_type &results) {
    beast::get_lowest_layer(ws).async_connect(
        results, [this, &ws](const error_code &ec, const tcp::endpoint &) {
          if (ended_)
            return;
          if (ec)
            return Fail(ec, "cannot connect to " + target_.host + ":" + target_.port);
          error_code ignored; // without it, small frames merely wait a little longer
          beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ignored);
          StartTls(ws);
        });
  }

  void StartTls(PlainWs &ws) { HandshakeWs(ws); }

  void StartTls(SecureWs &ws) {
    SSL *s = ws.next_layer().native_handle();
    error_code ec;
    // Parsed only for ec, which tells a literal address from a name.
    asio::ip::make_address(target_.host, ec);
    X509_VERIFY_PARAM *param = SSL_get0_param(s);
    // The certificate must name the host we asked for, as a name or as an address.
    if (!ec) {
      X509_VERIFY_PARAM_set1_ip_asc(param, target_.host.c_str());
    } else {
      // Server name indication carries names only, so the branch for addresses leaves it out.
      SSL_set_tlsext_host_name(s, target_.host.c_str());
      X509_VERIFY_PARAM_set1_host(param, target_.host.c_str(), target_.host.size());
    }
    ws.next_layer().async_handshake(ssl::stream_base::client, [this, &ws](const error_code &ec) {
      if (ended_)
        return;
      if (ec)
        return Fail(ec, "TLS handshake failed");
      HandshakeWs(ws);
    });
  }

  template <class Ws> void HandshakeWs(Ws &ws) {
    // The client keeps its own time-outs on the frame clock.
    websocket::stream_base::timeout t{};
    t.handshake_timeout = websocket::stream_base::none();
    t.idle_timeout = websocket::stream_base::none();
    t.keep_alive_pings = false;
    ws.set_option(t);
    // A longer message fails the read, which ends the link.
    ws.read_message_max(target_.max_message);
    // An IPv6 address has colons of its own; the brackets keep them apart from the port's.
    std::string host = target_.host.find(':') != std::string::npos ? "[" + target_.host + "]" : target_.host;
    host += ":" + target_.port;
    ws.async_handshake(host, target_.target, [this, &ws](const error_code &ec) {
      if (ended_)
        return;
      if (ec)
        return Fail(ec, "WebSocket handshake failed");
      // Must come before WriteNext, which does nothing while the link is not open. Opened is
      // queued before the first read starts, so it precedes every message.
      open_ = true;
      Report(TransportEvent::Kind::Opened, {}, false);
      Read(ws);
      WriteNext(ws);
    });
  }

  template <class Ws> void Read(Ws &ws) {
    // The next read starts from this one's handler, as a stream takes one read at a time. No check
    // of ended_ is needed, since Fail and Report then stay silent by themselves.
    ws.async_read(buffer_, [this, &ws](const error_code &ec, std::size_t) {
      if (ec)
        return Fail(ec, "link lost");
      const bool text = ws.got_text();
      Report(text ? TransportEvent::Kind::Text : TransportEvent::Kind::Binary,
             beast::buffers_to_string(buffer_.data()), false);
      // Reads append to the buffer; without this the next message would begin with the bytes of
      // this one.
      buffer_.consume(buffer_.size());
      Read(ws);
    });
  }

  // A stream takes one write at a time, which writing_ ensures. With two texts queued before
  // opening, the first goes out on opening, its handler removes it and writes the second, and that
  // one's handler finds the queue empty and stops, or closes the link if Close() came meanwhile.
  template <class Ws> void WriteNext(Ws &ws) {
    if (writing_ || writes_.empty() || !open_ || ended_)
      return;
    writing_ = true;
    ws.text(true);
    // The buffer only points at the text, so it stays at the front until the handler runs. A deque
    // keeps it in place while Send appends more.
    ws.async_write(asio::buffer(writes_.front()), [this, &ws](const error_code &ec, std::size_t) {
      writing_ = false;
      writes_.pop_front();
      if (ec)
        return Fail(ec, "send failed");
      if (writes_.empty() && closing_)
        return CloseWhenWritten(ws);
      WriteNext(ws);
    });
  }

  // Runs from Close() and, if text was still waiting then, again from the handler of the last
  // write.
  template <class Ws> void CloseWhenWritten(Ws &ws) {
    if (writing_ || !writes_.empty()) {
      WriteNext(ws);
      return;
    }
    // Set before closing starts, so the pending read's end is not reported as a lost link.
    ended_ = true;
    ws.async_close(websocket::close_code::normal, [](const error_code &) {});
  }

  template <class Ws> void CloseTcp(Ws &ws) { beast::get_lowest_layer(ws).close(); }
  // std::visit needs an overload for each alternative; these cover a transport that has no stream
  // yet.
  void CloseTcp(std::monostate &) {}
  void ConnectTcp(std::monostate &, const tcp::resolver::results_type &) {}
  void WriteNext(std::monostate &) {}
  void CloseWhenWritten(std::monostate &) {}

  // A dropped link can fail both the read and the write; only the first failure is reported.
  void Fail(const error_code &ec, const std::string &what) {
    if (ended_)
      return;
    ended_ = true;
    const bool orderly = open_ && IsOrderlyEnd(ec);
    Report(TransportEvent::Kind::Closed, what + ": " + ec.message(), !orderly);
  }

  void Report(TransportEvent::Kind kind, std::string data, bool error) {
    if (ended_ && kind != TransportEvent::Kind::Closed)
      return;
    events_.push_back(TransportEvent{kind, std::move(data), error});
  }

  // Declared before the resolver and the streams, which refer to it, so that it is destroyed after
  // them.
  asio::io_context ioc_;
  std::optional<ssl::context> tls_;
  tcp::resolver resolver_;
  std::variant<std::monostate, PlainWs, SecureWs> ws_;
  WebSocketTarget target_;
  beast::flat_buffer buffer_;
  std::deque<std::string> writes_;
  std::vector<TransportEvent> events_;
  bool open_ = false;
  bool writing_ = false;
  bool closing_ = false;
  bool ended_ = false;
};

} // namespace

std::unique_ptr<WebSocketTransport> MakeBeastTransport() { return std::make_unique<BeastTransport>(); }

} // namespace platform::net
