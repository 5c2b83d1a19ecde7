/*
 * Sorts the program's arguments into one action and at most one file name. Help and version stop
 * the scan at once. An unknown option or a second file becomes an error whose text output()
 * prints. Qt's own options are stepped over so the application object can read them from the same
 * list.
 */
#include "app/core/CommandLine.h"

#include "app/core/FileName.h"
#include "app/core/Strings.h"

namespace {

// Qt's own options, with and without a value, as QGuiApplication and
// QApplication read them from the same arguments.
const QStringList QtOptionsWithValue = {QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
    QStringLiteral("qwindowicon"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("geometry"),
    QStringLiteral("title"), QStringLiteral("name")};
const QStringList QtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
    QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};

// Drops one or two leading dashes and anything from '=' on: "--style=fusion" and "-style" both
// give "style".
QString optionName(const QString &argument)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.section(QLatin1Char('='), 0, 0);
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    QStringList files;
    bool optionsEnded = false;
    // Index 0 is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After "--", an argument not starting with '-' and a lone "-" are all taken as files.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))
            || argument == QLatin1String("-")) {
            files << argument;
            continue;
        }
        const QString name = optionName(argument);
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            line.m_action = Action::Help;
            return line;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            line.m_action = Action::Version;
            return line;
        } else if (QtOptionsWithValue.contains(name)) {
            // Without '=' the next argument is the value and is skipped, so in "-style fusion" the
            // word "fusion" is not taken for a file.
            if (!argument.contains(QLatin1Char('=')))
                ++i;
        } else if (!QtFlags.contains(name)) {
            line.m_action = Action::Error;
            line.m_error = Strings::text(TextId::CommandLineUnknownOption).arg(argument);
            return line;
        }
    }
    // This is checked only after every option has passed, so an unknown option is reported before
    // too many files.
    if (files.size() > 1) {
        line.m_action = Action::Error;
        line.m_error = Strings::text(TextId::CommandLineTooManyFiles);
        return line;
    }
    // value(0) gives an empty name when no file was given.
    line.m_file = files.value(0);
    return line;
}

CommandLine CommandLine::parse(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileName::decode(QByteArray(argv[i]));
    return parse(arguments);
}

QString CommandLine::helpText()
{
    return QStringList {Strings::text(TextId::CommandLineUsage),
        Strings::text(TextId::CommandLineSummary), QString(),
        Strings::text(TextId::CommandLineOptions), Strings::text(TextId::CommandLineHelpOption),
        Strings::text(TextId::CommandLineVersionOption), QString()}
        .join(QLatin1Char('\n'));
}

QString CommandLine::versionText()
{
    return Strings::text(TextId::CommandLineVersion).arg(QStringLiteral(VELTRO_VERSION))
        + QLatin1Char('\n');
}

QString CommandLine::output() const
{
    switch (m_action) {
    case Action::Help:
        return helpText();
    case Action::Version:
        return versionText();
    case Action::Error:
        return m_error + QLatin1Char('\n') + Strings::text(TextId::CommandLineTryHelp)
            + QLatin1Char('\n');
    case Action::Run:
        break;
    }
    return QString();
}
