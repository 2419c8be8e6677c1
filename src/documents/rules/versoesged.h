#pragma once
// The store's versions: the check-in of a file as the next version (or the
// return of a check-out without one), the check-out to a working copy, the
// freeze and its undoing, and the file copy every one of them uses. Each
// reads the row afresh and changes it only while it still has the status
// it was read with, so two users never both hold one document; a version's
// stored file is verified before its rows are written, and removed again
// when they cannot be. Messages come back in the outcome, for the caller to
// show or to raise.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::documents {

// What the operations read of the store's settings and the session.
struct AmbienteVersaoGed {
    QString usuario;            // the logged user
    QString pastaGed;           // store root
    QString prefixo;            // GED_prefixo
    QString pastaTrabalho;      // GED_PathWorkPlace
    QString pastaTemporaria;    // the program's temporary folder
    bool gravarTextoDoc = false;
    bool webService = false;
    bool usaTamanhoArquivo = false;
    int tamanhoMaximoKb = 0;
    bool wordSomenteLeitura = false;
    // The web service's upload and download of a version (set by the
    // caller in web-service mode).
    std::function<bool(int idDoc, int versao, const QString& arquivo, const QString& tabela, const QString& link)> envia;
    std::function<bool(int idDoc, int versao, const QString& nome, const QString& destino)> recebe;
};
// The settings as they stand, over the given store root.
AmbienteVersaoGed AmbienteVersaoGedAtual(const QString& pastaGed);

// Which step of storing a file failed.
enum class PassoFalhoGed { Nenhum, Insercao, Copia };

struct DesfechoVersaoGed {
    bool ok = false;
    QStringList avisos;      // warnings, in order
    bool conflito = false;   // the row changed meanwhile: the list is searched again
    PassoFalhoGed passo = PassoFalhoGed::Nenhum;
    int versao = 0;
    QString nick;
    QString guardado;        // the stored file (file mode)
    QString retirada;        // the working copy of a check-out
};

inline const QString kAvisoOperacaoGed = QStringLiteral("Operação não pode ser realizada.");
inline const QString kAvisoCopiaGed = QStringLiteral("a operação não pode ser realizada.");
inline const QString kAvisoVazioGed = QStringLiteral("Atenção! O arquivo tem problemas/ vazio, verifique.");
inline const QString kAvisoProblemaGed = QStringLiteral("Atenção! O arquivo tem problemas ou está vazio, verifique.");
inline const QString kAvisoCorrompidoGed =
    QStringLiteral("Atenção! O arquivo enviado para o servidor GED está corrompido, envie novamente.");
inline const QString kAvisoNaoCopiadoGed =
    QStringLiteral("O Arquivo não foi copiado para o servidor devido algum problema, favor realizar o checkin novamente !");
QString AvisoLimiteGed(int limiteKb);

// The copy (or move) of a file into the store or to a working copy: never
// over an existing file; the target made read-only. Failures write their
// audit rows ("ERROFILEEXIST", "ERROSETFA_RO", "ERROSETFA_N",
// "ERROFILEEXIST_F") for the document and add "a operação não pode ser
// realizada." when the copy itself failed.
bool FileCopyGed(const QString& origem, const QString& destino, bool mover, bool gravaTitulo, int idDoc,
                 const QString& nick, int versao, QStringList* avisos);
// The title of a stored ".doc": a binary Word file's title cannot be set
// without Word and a ".docx" keeps its own, so nothing is written.
void GravaTituloW(const QString& caminho, const QString& titulo);

struct OpcoesCheckinGed {
    bool novaVersao = true;     // false: a check-out given back unchanged
    bool apagaOrigem = false;   // answer "11": the source deleted after a good store
    bool gravaTitulo = false;   // "Grava Título .doc"
};
// "Checckin" of the document idDoc.
DesfechoVersaoGed CheckinGed(db::Database& db, int idDoc, const OpcoesCheckinGed& opcoes, const AmbienteVersaoGed& amb);

// "Checout": the current version copied (or downloaded) to the working copy
// of a "Guardado" document, which then is "Retirado" by the user.
DesfechoVersaoGed CheckoutGed(db::Database& db, int idDoc, const AmbienteVersaoGed& amb);

// "Congelado" from "Guardado", and back with its audit row.
DesfechoVersaoGed CongelaGed(db::Database& db, int idDoc);
DesfechoVersaoGed DescongelaGed(db::Database& db, int idDoc);

// A file stored for a record in automatic mode: its document row (the
// caller's description, the file name as Nome) and the check-in of version
// 1, both inside the caller's transaction when it holds one; on failure
// nothing is kept and the step that failed is named.
struct EntradaArmazemGed {
    QString caminho;
    QString nome;
    QString tabela;
    QString chave;
    QString descricao;
    int idOr = 0;
    bool mover = false;         // answer "11"
};
struct ResultadoArmazemGed {
    int idDoc = 0;
    QString guardado;           // the stored path (empty in web-service mode)
    PassoFalhoGed passo = PassoFalhoGed::Nenhum;
    QString erro;
};
ResultadoArmazemGed GuardaArquivoGed(db::Database& db, const EntradaArmazemGed& e, const AmbienteVersaoGed& amb,
                                     bool gravaTitulo);

} // namespace lavrix::documents
