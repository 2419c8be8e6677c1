#pragma once
// A Word document about a folder's opposite party: the "<V…>" placeholders
// of a .docx or .dotx model filled with the party's data, the folder's and
// today's date, and written read-only to be opened in its program.
#include "platform/docx/docxtemplate.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::documents {

inline const QString kAvisoModeloRelDocWord = QStringLiteral("O modelo de relatório deve ser escolhido!");
inline const QString kAvisoGeradoRelDocWord = QStringLiteral("Foi gerado um documento de word.");
inline const QString kFiltroRelDocWord = QStringLiteral("Arquivos Word - DOCX (*.docx);;Modelos WORD - DOTX (*.dotx)");

// What the placeholders take.
struct DadosRelDocWord {
    QString codigo;          // the party's CPF or CNPJ
    QString descricao;
    QDate dataNasc;
    QString nomePai, nomeMae, numCi;
    QDate dataExp;
    QString orgExp, endereco, bairro, cidade, uf, cep, fone;
    QString obs;             // the folder's observation
    QString empresa;         // the folder client's company name
    QString cidadeCliente;   // the client's city
};

// The placeholders in the order they are replaced: "<VCPF>" only for a code
// under 12 characters, "<VCNPJ>" only from 12 (the other left in the text),
// empty dates as empty text.
QList<docx::Placeholder> PlaceholdersRelDocWord(const DadosRelDocWord& d, const QDate& hoje);

// The filled copy of the model in pastaTemporaria, read-only; its path.
// Throws docx::TemplateError (a .doc or .dot model, an unreadable file).
QString GeraRelDocWord(const QString& modelo, const DadosRelDocWord& d, const QDate& hoje, const QString& pastaTemporaria);

} // namespace lavrix::documents
