#pragma once
// The folder's status and its lawsuit's status: which values block a folder
// or close a lawsuit, and how the save check keeps the two together (the
// question it asks and the change a "yes" makes).
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::folders {

// Folder status values.
inline const QStringList& statusPasta()
{
    static const QStringList s{QStringLiteral("Ativa"),          QStringLiteral("Inativa"),
                               QStringLiteral("Desaparecida"),   QStringLiteral("Emprestada"),
                               QStringLiteral("Especial"),       QStringLiteral("Devolvida Cli."),
                               QStringLiteral("Documentos")};
    return s;
}
// "Inativa", "Desaparecida" and "Devolvida Cli." block a folder.
bool statusBloqueado(const QString& status);
// "Encerrado" and "Suspenso" close a process.
bool processoEncerrado(const QString& statusPrc);

// A status the save offers to change along with the other one.
struct VinculoStatus {
    QString pergunta;  // asked with a yes/no
    QString campo;     // "Status" or "StatusPrc"
    QString operacao;  // the audit row's operation
    QString valorNovo; // what a "yes" writes
};

// What the save offers, from the marks the save button took of the status
// controls (pastaBloqueada: the folder was blocked; processoFechado: the
// lawsuit was closed) and the current values; nothing when they agree.
std::optional<VinculoStatus> vinculoStatus(bool pastaBloqueada, bool processoFechado, const QString& status,
                                           const QString& statusPrc);

} // namespace lavrix::folders
