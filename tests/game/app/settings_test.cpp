/*
 * Checks how parseSettings turns an XML text into Settings, and how it words its refusals. Keys
 * that are absent keep their defaults, except inside siteBranding, which starts from a blank
 * record. The second argument is only the name put in front of error messages, together with the
 * line; no such file is read.
 */
#include "game/app/settings.h"

#include <gmock/gmock.h>

namespace kibbo {
namespace {

// The text is trimmed and its entities are decoded, so the padded link comes out bare and with a
// plain ampersand.
TEST(Settings, AFileChangesOnlyWhatItNamesButReplacesTheBrandingWhole) {
    const Settings settings = parseSettings(R"(<settings>
        <makerSite> https://maker.example/?a=1&amp;b=2 </makerSite>
        <primarySponsorLinks><item/><item>second</item></primarySponsorLinks>
        <ads><builtInIds><kids><inmobiID>abc</inmobiID></kids></builtInIds></ads>
        <siteBranding><sponsor>pelk</sponsor><logoPreS>0.5</logoPreS><pelkIDs><item>one</item></pelkIDs></siteBranding>
    </settings>)",
                                            "s.xml");
    EXPECT_EQ(settings.makerSite, "https://maker.example/?a=1&b=2");
    // An empty item still takes its place in the list, so the second value is found at index 1 and
    // does not slip to 0.
    EXPECT_EQ(settings.primarySponsorLinks[1], "second");
    EXPECT_EQ(settings.ads.builtInIds.at("kids").inmobiID, "abc");
    EXPECT_TRUE(settings.isSponsor);
    EXPECT_EQ(settings.siteBranding->logoPreS, 0.5);
    EXPECT_THAT(settings.siteBranding->pelkIDs, testing::ElementsAre("one"));
    // Was not named in the file's record and so is false; nothing is carried over from the default
    // record.
    EXPECT_FALSE(settings.siteBranding->skipTracking);

    // No siteBranding element leaves the default record in place, while the word none removes the
    // record altogether. The two must stay distinct, because the loader treats a missing record as
    // a case of its own.
    EXPECT_EQ(parseSettings("<settings/>", "s.xml").siteBranding->sponsor, "Qorta");
    EXPECT_FALSE(parseSettings("<settings><siteBranding>none</siteBranding></settings>", "s.xml").siteBranding);
}

TEST(Settings, AFaultIsToldWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "s.xml:1: "},
        {"<options/>", "s.xml:1: expected <settings>"},
        {"<settings>\n<makerSite>\n</settings>", "s.xml:3: "},
        {"<settings>\n\n<colour/></settings>", "s.xml:3: unknown key <colour>"},
        {"<settings><siteBranding>\n<lgo/></siteBranding></settings>", "s.xml:2: unknown key <lgo>"},
        {"<settings isSponsor='false'/>", "s.xml:1: <settings> takes no attributes"},
        {"<settings>\n<isSponsor>1</isSponsor></settings>", "s.xml:2: <isSponsor> is true or false"},
        {"<settings><siteBranding><introX/></siteBranding></settings>", "s.xml:1: <introX> is a number"},
        {"<settings><siteBranding><introFPS>inf</introFPS></siteBranding></settings>", "s.xml:1: <introFPS> is a"},
        {"<settings><socialPage/>\n<socialPage/></settings>", "s.xml:2: <socialPage> is given twice"},
        {"<settings><visitCounterIds>7</visitCounterIds></settings>", "s.xml:1: <visitCounterIds> holds elements"},
        {"<settings><visitCounterIds><item/><item/><item/><item/><item/>\n<item/></visitCounterIds></settings>",
         "s.xml:2: <visitCounterIds> holds 5 items at most"},
    };
    for (const auto& c : cases) {
        // Only the beginning is compared, so a case that ends after the line number pins the place
        // of the fault and leaves the wording open.
        EXPECT_THAT([&] { parseSettings(c.first, "s.xml"); },
                    testing::ThrowsMessage<SettingsError>(testing::StartsWith(c.second)))
            << c.first;
    }
    // A file that cannot be read gives the same exception type as a faulty one, so a caller needs
    // just one handler.
    EXPECT_THROW(readSettingsFile("no/such/file.xml"), SettingsError);
}

}  // namespace
}  // namespace kibbo
