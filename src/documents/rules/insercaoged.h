#pragma once
// The decisions of adding a document: the defaults of a new row, the file
// name taken from a path, the page checks, the one-document rule of a
// template ("Peticoes"), the cleaning of a message subject into a file name
// and the next free name in the working folder, the shortening of a long
// message path, the synchronisation guard, and the texts of the offer to
// link a stored document of the same name.
#include "documents/record/documentoged.h"
#include "documents/rules/pesquisaged.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace lavrix::documents {

// A new row of the owner: the owner, now, the user and unit, version 1,
// no type, "N_Processado".
DocumentoGed NovoDocumentoGed(const DonoGed& dono, const QString& usuario, const QString& unidade, const QDateTime& agora);

// The file name of a path: the text after its last "\" once every "/" became "\".
QString NomeArquivoDoCaminhoGed(const QString& caminho);

// The page check of a save: the message that stops it, or empty.
QString ConferePaginasGed(const QVariant& pagIni, const QVariant& pagFim);

// "Peticoes" (a template's base document) holds one document only.
bool RecusaSegundoDocumentoGed(const QString& tabelaDono, int documentosListados);
inline const QString kAvisoPecaUmDocumento = QStringLiteral("A peça permite somente um documento BASE.");

// A subject made a file name: colon, slashes, parentheses, bar, asterisk,
// question mark, double quote and angle brackets dropped; tab, line feed
// and carriage return made blanks.
QString LimpaNomeArquivoGed(const QString& nome);

// pasta/base + extensao, or while that exists pasta/base_1_ + extensao,
// _2_ ... (extensao with its point).
QString CaminhoLivreGed(const QString& pasta, const QString& base, const QString& extensao,
                        const std::function<bool(const QString&)>& existe);

// A dropped ".msg"/".eml" path of 255 characters or more: its first 251
// characters, trailing blanks removed, and its last four; any other path
// as it is.
QString CaminhoCurtoMensagemGed(const QString& caminho);

// The synchronisation guard: a synchronised row checked out by another
// user is refused without access "P7" and asked about with it.
enum class SincroniaGed { Segue, Recusa, Pergunta };
SincroniaGed DecisaoSincroniaGed(const QString& chaveSync, const QString& arqUsuario, const QString& status,
                                 const QString& usuario, bool acessoSincronia);
inline const QString kAvisoSincroniaGed =
    QStringLiteral("Este registro está em sincronia com outro servidor, não será possível cancelar !");
inline const QString kPerguntaSincroniaGed =
    QStringLiteral("Este registro deve estar em sincronia com outro servidor, se for \"cancelado\" pode causar futuros "
                   "erros na sincronia deste registro.\rDeseja continuar ?");
// The decision with its warning or question (prompt service): true to go on.
bool ValidaGEDSincronia(const QString& chaveSync, const QString& arqUsuario, const QString& status, const QString& usuario,
                        bool acessoSincronia);

// The offer to link the stored document of the same name.
QString PerguntaVinculoGed(const QString& nome, const QString& tabelaDono, const QString& codigoOr, const QString& descricao);
QString AvisoErroVinculoGed(const QString& erro);

// The empty-file refusals of one save and of a list of the multiple insert.
inline const QString kAvisoArquivoVazioGed = QStringLiteral("Atenção! O arquivo está sem conteúdo, tamanho 0Kb, verifique.");
QString AvisoArquivosVaziosGed(const QStringList& caminhos);
// Whether the file is empty: a size of 0 (a size that cannot be read passes).
bool ArquivoVazioGed(const QString& caminho);

// The mandatory-document states of the screen.
namespace estado_ged_obrigatorio {
constexpr int Nenhum = 0;
constexpr int Movimentacao = 10; // a folder movement waits
constexpr int Respondido = 11;   // saved or cancelled
constexpr int Debite = 12;       // an expense waits
} // namespace estado_ged_obrigatorio

} // namespace lavrix::documents
