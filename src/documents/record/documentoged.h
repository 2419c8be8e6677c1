#pragma once
// One document of the store (a row of Rirod_Ged_Main) and its statuses.
// The owner is the kind, code and sub-id (0 for the owner record itself);
// the row is shown under further owners through its link rows.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace lavrix::documents {

// The statuses of Arq_Status.
namespace status_ged {
inline const QString NaoProcessado = QStringLiteral("N_Processado"); // new, points at the user's file
inline const QString Guardado = QStringLiteral("Guardado");          // stored
inline const QString Retirado = QStringLiteral("Retirado");          // checked out to the working copy
inline const QString Congelado = QStringLiteral("Congelado");        // frozen
} // namespace status_ged

struct DocumentoGed {
    int idDoc = 0;            // ID_doc (0 before the insert)
    QString tabelaOr;         // Tabela_OR: owner kind ("Pastas", "Agenda", "CENTRO\01" ...)
    QString codigoOr;         // Codigo_OR: owner code
    int idOr = 0;             // Id_OR: owner sub-id, 0 for the owner itself
    QString descricao;        // Descricao
    QString link;             // Link: the file the row points at
    QDateTime data;           // Data: time of insertion
    QString nome;             // Nome: the file's own name
    QString responsavel;      // Responsavel: inserting user's code
    QString unidade;          // Unidade
    QString seguranca;        // Seguranca: carried as read
    QVariant arquivo;         // Arquivo: binary column of older rows, carried as read
    QString arqTipo;          // Arq_tipo
    int arqVersao = 1;        // Arq_Versao
    QString arqStatus = status_ged::NaoProcessado; // Arq_Status
    QString arqUsuario;       // Arq_usuario: last saver, or the check-out holder
    QString arqNick;          // Arq_nick: store name of the current version
    QDateTime dataMorto;      // Data_morto: archiving date, read only
    QVariant pagIni, pagFim;  // PagIni, PagFim (null when empty)
    QString texto;            // Texto: plain text of a Word document
    QString obs;              // Obs
    QString chaveSync;        // chaveSync: carried as stored
    QVariant idPasta;         // id_pasta: filled from the folder for "Pastas" rows
};

} // namespace lavrix::documents
