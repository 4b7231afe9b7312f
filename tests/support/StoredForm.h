#pragma once

#include <QWidget>

#include <memory>

namespace tavernwick::test {

/// The folder that holds designer/, with the plugin of this build in it.
QString PluginRoot();

/// A stored property: Stored("MaxLength", "number", "5").
QString Stored(const QString& name, const QString& tag, const QString& value);
/// A stored component of the library, such as "TPanel", with its properties between the loading markers.
QString StoredComponent(const QString& className, const QString& name, const QString& properties = {},
                        const QString& children = {});
/// The text of a .ui file whose form holds the widgets.
QString StoredForm(const QString& widgets);

/// Builds the form through QUiLoader and the plugin.
std::unique_ptr<QWidget> LoadForm(const QString& ui);

} // namespace tavernwick::test
