/*
 * Sets up the message poller, the new message button, push notifications and the mailbox, which
 * becomes a panel of the community screen. The poller and the mailbox need each other, so the
 * poller comes first and gets functions that look the mailbox up when called. The community
 * screen, the left bar and the login must exist already.
 */
#include "app/scene/SceneBuilders.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Login.h"
#include "web/community/View_Resources.h"
#include "web/messages/MessangerService.h"
#include "web/messages/NewMessageButton.h"
#include "web/messages/PushNotificationManager.h"
#include "web/messages/Sub_Mailer.h"

namespace ovra {

void AddMessages(const SceneContext& context) {
    Scene& scene = context.scene;
    auto& poller = scene.Add<MessangerService>(
        MessangerService::Mailbox{.isOpen =
                                      [] {
                                          const View_Resources* community = View_Resources::Instance();
                                          // A community screen without its mailer counts as a
                                          // closed mailbox.
                                          return community && community->mailer && community->mailer->IsActive();
                                      },
                                  .refresh =
                                      [] {
                                          if (Sub_Mailer* mailbox = Sub_Mailer::Instance()) {
                                              mailbox->RaiseNewReceived();
                                          }
                                      },
                                  .open =
                                      [] {
                                          // The current screen is left first, so that it does not
                                          // stay active beside the mailbox.
                                          if (View* current = View_LeftMenu::Instance()->GetCurrentView()) {
                                              current->Disable();
                                          }
                                          View_Resources::Instance()->EnableMailerImmidiately();
                                      }});
    scene.Add<NewMessageButton>(poller, View_LeftMenu::Instance()->StatusArea());
    scene.Add<PushNotificationManager>();
    // From here on isOpen can find the mailbox.
    View_Resources::Instance()->mailer = &scene.Add<Sub_Mailer>(poller);
    // Polling waits until the login reports the start.
    QObject::connect(View_Login::Instance(), &View_Login::started, &poller, [&poller] { poller.Enable(); });
}

}  // namespace ovra
