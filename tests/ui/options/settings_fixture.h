/*
 * Starts a run in a fresh data folder with faked dialogs and file choices, and Context passes
 * these, the run's store and its settings to a settings window. Session is declared last, so data
 * and dialogs are built before StartSession uses them.
 */
#pragma once
// A started run whose settings windows are answered by fakes.
#include <QPushButton>
#include <QTest>

#include "tests/support/fake_dialogs.h"
#include "tests/ui/options/scripted_files.h"
#include "tests/ui/session_fixture.h"
#include "ui/control_names.h"
#include "ui/options/settings_context.h"

namespace mj::ui::test {

struct SettingsFixture {
  SettingsFixture() : session(StartSession(data, dialogs)) {}
  SettingsContext Context() {
    return SettingsContext{*session->store, dialogs, files, session->humanUserCode, session->settings, data.path()};
  }
  static void Click(QWidget& w, const QString& name, int index = -1) {
    QTest::mouseClick(FindControl<QPushButton>(&w, name, index), Qt::LeftButton);
  }

  DataFolder data;
  mj::test::FakeDialogs dialogs;
  ScriptedFiles files;
  std::optional<Session> session;
};

}  // namespace mj::ui::test
