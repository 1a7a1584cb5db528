/*
 * Checks which ad ids and weights YomNative hands to the mediation, and when banners come and go.
 * The ids are either fetched as an XML list over HTTP, here from a small server in the same
 * thread, or taken from the built-in settings. A recording mediation turns what it receives into
 * text, which the tests compare whole. Options have to be set before connect passes them on, and
 * initAds comes after that.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "game/services/yom_native.h"
#include "platform/native/curl_downloader.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

using namespace std::chrono_literals;

/// A web server on loopback that works only when the test gives it a turn, so a client that waited would hang.
class LoopbackServer {
public:
    explicit LoopbackServer(bool listening) {
        // The port is left at zero, so the system picks a free one; getsockname then reads it back
        // for the origin.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        origin = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        // Without this call the port stays taken but refuses connections, which gives the refused
        // case without depending on a port that merely happens to be free.
        if (listening) listen(socket_, 1);
    }
    ~LoopbackServer() {
        close(socket_);
        if (client_ >= 0) close(client_);
    }

    // One turn accepts a client if there is none yet, reads what has arrived and answers once the
    // request is complete. Nothing here blocks, because both sockets are non-blocking.
    void serve(const std::string& response) {
        // With nobody waiting this yields -1; the read below then fails and the turn ends, to be
        // tried again next time.
        if (client_ < 0) client_ = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK);
        char bytes[1024];
        const ssize_t count = read(client_, bytes, sizeof bytes);
        if (count <= 0) return;
        request.append(bytes, count);
        // A request may arrive in pieces, so the collected text is tested for the blank line that
        // ends its headers. An empty response means staying silent with the connection open.
        if (response.empty() || !request.ends_with("\r\n\r\n")) return;
        // If the client has already gone, the flag turns the SIGPIPE that would end the test
        // program into a plain error.
        send(client_, response.data(), response.size(), MSG_NOSIGNAL);
        // The responses carry no length, so closing the sending side is what tells the client that
        // the body is complete.
        shutdown(client_, SHUT_WR);
    }

    std::string origin;
    std::string request;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client_ = -1;
};

struct Mediation : AdMediation {
    // Writes each id with a comma and each weight with a semicolon: ids b and i with weight 30
    // become "b,i,30;". The text is appended to, so a second call would show up as well.
    void configure(const std::vector<MediatedNetwork>& networks) override {
        for (const MediatedNetwork& network : networks) {
            for (const std::string& id : network.ids) configured += id + ",";
            configured += std::to_string(network.weight) + ";";
        }
    }
    void showBanner(BannerSize, BannerPosition at) override { banners.push_back(at); }
    // Hiding empties the list, so its size is the number of banners shown since the last hide.
    void hideBanner() override { banners.clear(); }

    std::string configured;
    std::vector<BannerPosition> banners;
};

class AdList : public testing::Test, public AppRig {
protected:
    // Gives every call a new run and a new Mediation, so that no case sees the record of the one
    // before. YomNative itself is a single shared instance and is connected again.
    YomNative& connect() {
        boot();
        options.phone.adMediation = mediation = std::make_shared<Mediation>();
        // The first two ids go to the first network and the third to the second, which is why
        // "kids" comes out as "b,i,30;m,70;".
        options.settings.ads.builtInIds = {
            {"kids", {"b", "i", "m"}}, {"puzzle", {"pb", "pi", "pm"}}, {"casual", {"", "", "cm"}}};
        YomNative::getIns().connect(options.phone, options.settings.ads);
        return YomNative::getIns();
    }

    std::shared_ptr<Mediation> mediation;
};

TEST_F(AdList, TheServersIdsAreUsedAndAnyFailureEndsInTheBuiltInOnes) {
    // Keeps curl from sending the loopback requests to a proxy that the environment may name.
    setenv("no_proxy", "127.0.0.1", 1);
    const std::string ok = "HTTP/1.0 200 OK\r\n\r\n", builtIn = "b,i,30;m,70;";
    const std::string first = "<admob><banner>B</banner><inters>I</inters><showRate>60</showRate></admob>";
    // A list that parses is taken as it is, gaps included: a network it lacks gets empty ids and
    // weight 0. Only a list that is empty, malformed or never arrives brings back the built-in ids
    // with their weights of 30 and 70.
    const struct {
        const char* what;
        std::string response;
        std::string configured;
        bool listening = true;
    } cases[] = {
        {"a good list",
         ok + "<l><kids>" + first + "<inmobi><inters>M</inters><showRate>40</showRate></inmobi></kids></l>",
         "B,I,60;M,40;"},
        {"a missing network", ok + "<l><kids>" + first + "</kids></l>", "B,I,60;,0;"},
        {"a missing category", ok + "<l><puzzle>" + first + "</puzzle></l>", ",,0;,0;"},
        {"an empty file", ok, builtIn},
        {"malformed XML", ok + "<l><kids>" + first, builtIn},
        {"no such file", "HTTP/1.0 404 Not Found\r\n\r\n<html/>", builtIn},
        {"a refused connection", "", builtIn, false},
        {"no answer", "", builtIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.listening);
        options.settings.ads.adServer = server.origin;
        // Silence ends only when the time limit runs out, so cases without a response get a short
        // one. The others get 30 seconds, so that a slow machine does not turn a good answer into
        // a failure.
        options.phone.downloader = std::make_shared<platform::CurlDownloader>(c.response.empty() ? 500ms : 30'000ms);
        connect().initAds();
        // Game and server take turns on one thread, with a real millisecond between, as the
        // download runs on real time. The turns add up to at least ten seconds, well beyond the
        // short limit.
        for (int turn = 0; turn < 10'000 && mediation->configured.empty(); ++turn) {
            runtime().advanceFrame();
            server.serve(c.response);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(mediation->configured, c.configured);
        // The request is seen in every case but the refused one, even where no answer follows.
        EXPECT_EQ(server.request.starts_with("GET /AdIDs/AdIDs.xml "), c.listening);
    }
}

TEST_F(AdList, BannersGoAfterEighteenSecondsAndCanBeToggled) {
    YomNative& phone = connect();
    phone.initAds("casual", "high", 8);
    wait(18'000);
    // The first two ids of "casual" are empty and are filled from "puzzle", while its own third
    // id, cm, is kept.
    EXPECT_EQ(mediation->configured, "pb,pi,30;cm,70;");
    EXPECT_THAT(mediation->banners, testing::ElementsAre(BannerPosition::bottomRight, BannerPosition::bottomRight));
    wait(100);
    EXPECT_TRUE(mediation->banners.empty());

    phone.AutoToggleBanner(10);
    // Read at the end of successive ten-second waits. As hiding empties the list, a 1 means
    // exactly one banner since the last hide.
    for (std::size_t shown : {0, 1, 0, 1}) {
        wait(10'000);
        EXPECT_EQ(mediation->banners.size(), shown);
    }
}

TEST_F(AdList, BeforeTheStartDateTheFirstNetworkServesAlmostAlone) {
    using Date = std::array<int, 3>;
    // The first date fails by its year, the next two by the month and the last two by the day.
    const std::vector<Date> outOfRange{{2015, 12, 31}, {2030, 13, 1}, {2030, 0, 1}, {2030, 1, 32}, {2030, 1, 0}};
    // Today is written as one number, year first: 20160601 is 1 June 2016. Before the start date
    // the weights are 999 to 1; on the day itself, after it, or with no date kept, they are 30 to
    // 70.
    const struct {
        int today;
        std::optional<Date> date;
        std::vector<Date> rejectedAfter;
        const char* kept;
        const char* configured;
    } cases[] = {
        {20160601, Date{2016, 12, 31}, {}, "2016 12 31", "b,i,999;m,1;"},
        {20161231, Date{2016, 12, 31}, {}, "2016 12 31", "b,i,30;m,70;"},
        {20170101, Date{2016, 12, 31}, {}, "2016 12 31", "b,i,30;m,70;"},
        {20160704, Date{2016, 7, 5}, {}, "2016 07 05", "b,i,999;m,1;"},
        {20160705, Date{2016, 7, 5}, {}, "2016 07 05", "b,i,30;m,70;"},
        // A rejected date changes nothing, so one in the future cannot delay the ads.
        {20170101, Date{2016, 12, 31}, outOfRange, "2016 12 31", "b,i,30;m,70;"},
        {20170101, std::nullopt, outOfRange, "  ", "b,i,30;m,70;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        options.phone.today = [date = c.today] { return date; };
        YomNative& phone = connect();
        // A call without a date must throw and leave nothing behind, as the last case shows by
        // keeping three empty strings.
        EXPECT_THROW(phone.show_ad_at(), std::invalid_argument);
        if (c.date) phone.show_ad_at((*c.date)[0], (*c.date)[1], (*c.date)[2]);
        for (const auto& [year, month, date] : c.rejectedAfter)
            EXPECT_THROW(phone.show_ad_at(year, month, date), std::invalid_argument)
                << year << " " << month << " " << date;
        const YomNative::AdStartDate& kept = phone.adStartDate();
        // Month and day are kept as text, the month padded to two digits, so 7 reads "07". With
        // nothing kept, only the two joining spaces remain.
        EXPECT_EQ(kept.assign_year + " " + kept.assign_month + " " + kept.assign_date, c.kept);
        phone.initAds();
        wait(100);
        EXPECT_EQ(mediation->configured, c.configured);
    }
}

}  // namespace
}  // namespace kibbo
