/*
 * Posts captions frame by frame and checks how much is drawn: one more character a frame, and from
 * the start again after a frame without a post or with another text.
 */
#include "scenes/caption.h"

#include <gtest/gtest.h>

#include "scenes/watching.h"

namespace vostrel {
namespace {

TEST(Caption, TypesFromItsCentredPlaceAndStartsOverAfterAGapOrANewText) {
  Headless host;
  host.start();
  const struct {
    TextView posted;
    TextView shown;
  } frames[] = {{u"あいう", u"あ"},     {u"あいう", u"あい"}, {u"あいう", u"あいう"},
                {u"あいう", u"あいう"}, {u"", u""},           {u"あいう", u"あ"},
                {u"あいう", u"あい"},   {u"かきく", u"か"}};
  for (const auto& [posted, shown] : frames) {
    host.reader.begin_frame();
    if (!posted.empty()) manmes(host.game(), posted);
    manmesdasi(host.game());
    ASSERT_EQ(to_utf8(caption_shown(host)), to_utf8(shown));
    if (shown.empty()) continue;
    // The same for one, two or three characters, so the text does not shift while it types.
    EXPECT_EQ(host.reader.texts.back().x, 142);
  }
}

}  // namespace
}  // namespace vostrel
