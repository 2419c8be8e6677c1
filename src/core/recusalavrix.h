#pragma once
// A refusal a service of the program raises with a text for the user: what
// the database's own procedures did by raising an error marked
// "MSG-Lavrix->". The global error dialog shows the text from the marker on.
#include <QString>
#include <stdexcept>

namespace lavrix::core {

// The marker in front of a text meant for the user.
inline QString marcadorMensagemLavrix() { return QStringLiteral("MSG-Lavrix->"); }

class RecusaLavrix : public std::runtime_error {
public:
    explicit RecusaLavrix(const QString& texto)
        : std::runtime_error((marcadorMensagemLavrix() + QLatin1Char(' ') + texto).toStdString()), m_texto(texto)
    {
    }
    // The text without the marker.
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

} // namespace lavrix::core
