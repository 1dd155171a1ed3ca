/*
 * Tests the HTTP client against real servers on the loopback address: which certificates it
 * accepts, what it refuses to fetch, and how a transfer ends early. Each server runs in a thread
 * of its own for as long as its Listening object lives. Most requests block the test, while the
 * last is awaited by a routine whose object is then destroyed.
 */
#include "platform/net/http.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "platform/text/strings.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using namespace std::chrono_literals;

/// Runs a server on a free loopback port for as long as it lives.
class Listening {
 public:
  // The port is bound before the thread starts, since members are initialised in the order of
  // their declaration. Waiting until the server runs ensures that no request or stop() comes too
  // early.
  explicit Listening(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Stopping lets listen_after_bind() return. The thread is joined only after this body, when its
  // member is destroyed, and without the stop that would wait forever.
  ~Listening() { server_.stop(); }

  std::string Url(std::string_view scheme, std::string_view path) const {
    return fmt::format("{}://localhost:{}{}", scheme, port_, path);
  }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

/// A server for "localhost", whose certificate is written to that file.
std::unique_ptr<httplib::Server> SelfSignedServer(const std::string& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Subject and issuer are the same and the certificate is signed with its own key, so a client
  // that is given the file can verify it without another authority.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// The address is taken by value because the routine goes on after the caller's string is gone.
Routine Fetch(std::string url) {
  co_await Service<Http>().Send({.url = url});
  ADD_FAILURE() << "the routine outlived its object";
}

using HttpClient = RuntimeTest;

TEST_F(HttpClient, SpeaksHttpsOnlyWithATrustedCertificateOfTheRightName) {
  const std::string certificateFile = folder.Path() / "certificate.pem";
  const auto server = SelfSignedServer(certificateFile);
  // Each connection is closed after one answer, so no idle one delays the server when it stops.
  server->set_keep_alive_max_count(1);
  server->Put("/echo",
              [](const httplib::Request& request, httplib::Response& response) { response.body = request.body; });
  const Listening listening(*server);
  const std::string url = listening.Url("https", "/echo");
  const auto put = [](std::string to) {
    return Service<Http>().SendBlocking({.method = "PUT", .url = to, .body = "hello"});
  };
  // The default transport doesn't know the certificate, so the request must fail before the file
  // is supplied below.
  EXPECT_THAT(put(url).error, testing::HasSubstr("certificate"));

  Service<Http>().SetTransport(MakeCurlTransport(certificateFile));
  EXPECT_EQ(put(url).body, "hello");
  // It is the same server and certificate, but that was issued for "localhost" and doesn't cover
  // the numeric address.
  EXPECT_THAT(put(ReplaceAll(url, "localhost", "127.0.0.1")).error, testing::HasSubstr("certificate"));
}

TEST_F(HttpClient, ReadsNoFilesFollowsNoRedirectsAndBoundsAnAnswer) {
  httplib::Server server;
  server.set_keep_alive_max_count(1);
  server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/huge"); });
  // The body is 9 * 1,048,576 bytes, and an answer of that size must end in an error.
  server.Get("/huge", [](const auto&, httplib::Response& response) { response.body.assign(9 << 20, 'x'); });
  const Listening listening(server);
  auto& http = Service<Http>();
  EXPECT_NE(http.SendBlocking({.url = "file:///dev/null"}).error, "");
  // The redirect itself is the answer. Following it would have ended in the error of the huge one.
  EXPECT_EQ(http.SendBlocking({.url = listening.Url("http", "/moved")}).code, 302);
  EXPECT_NE(http.SendBlocking({.url = listening.Url("http", "/huge")}).error, "");
}

TEST_F(HttpClient, ARequestEndsWithTheObjectThatAwaitsIt) {
  // Both flags are set by the server's thread and read by the test. They are declared before the
  // server and its thread, so they outlive them.
  std::atomic<bool> answering = false;
  std::atomic<bool> hungUp = false;
  httplib::Server server;
  server.Get("/endless", [&](const auto&, httplib::Response& response) {
    // One byte every 5 ms keeps the answer open without end, until a write fails because the
    // client has gone.
    const auto trickle = [&](std::size_t, httplib::DataSink& sink) {
      answering = true;
      std::this_thread::sleep_for(5ms);
      return sink.write("x", 1);
    };
    response.set_chunked_content_provider("text/plain", trickle, [&](bool) { hungUp = true; });
  });
  const Listening listening(server);
  // No frames run here, so the loop moves the transfers along itself. It gives up after 1000
  // tries, roughly ten seconds.
  const auto waitFor = [](const std::atomic<bool>& flag) {
    for (int tries = 0; tries < 1000 && !flag; ++tries) {
      Service<Http>().WaitForTransfers(0ms);
      std::this_thread::sleep_for(10ms);
    }
    return flag.load();
  };

  SceneObject& owner = Scene::Create("Owner");
  owner.Add<Component>().StartRoutine(Fetch(listening.Url("http", "/endless")));
  ASSERT_TRUE(waitFor(answering));
  owner.Destroy();
  // Destroying the owner takes effect at the end of a frame, so the transfer isn't dropped until
  // frames have run.
  RunFrames(2);
  EXPECT_TRUE(waitFor(hungUp));
}

}  // namespace
}  // namespace Marbeck
