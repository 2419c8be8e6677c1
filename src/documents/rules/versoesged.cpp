/*
 * Takes documents through check-in, check-out, freezing and first storage, keeping the file and
 * its database row in step. Check-in of a new version and check-out transfer the file first and
 * write the row second, removing the local copy if the row cannot be written. Status changes pass
 * the status that was expected, and a refusal is reported as a conflict. GuardaArquivoGed wraps
 * insertion and first check-in in one transaction. With webService on, transfers go through the
 * callbacks of the environment instead of the file system.
 */
#include "documents/rules/versoesged.h"

#include "core/audit/audit.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/rules/auditoriaged.h"
#include "documents/rules/insercaoged.h"
#include "documents/rules/nomesged.h"
#include "platform/docx/docxtemplate.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lavrix::documents {

namespace {

// All four write bits, cleared together so that no class of user keeps write access to a stored
// file.
constexpr QFileDevice::Permissions kEscritaVersaoGed =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// A stored or working file removed even when it was made read-only.
void removeArquivoVersaoGed(const QString& caminho)
{
    // An empty path is accepted and does nothing, so callers can pass a path that was never set.
    // The write bit comes first because some systems refuse to delete a read-only file.
    if (caminho.isEmpty() || !QFileInfo::exists(caminho)) return;
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner);
    QFile::remove(caminho);
}

void tornaEditavelGed(const QString& caminho)
{
    // QFile::copy carries the source's permissions over, so a copy of a read-only stored file
    // starts read-only too.
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

DesfechoVersaoGed conflitoVersaoGed()
{
    // Shared by all the operations for a row that is absent, in another status or changed
    // meanwhile; ok is not set, and conflito tells this apart from a failed copy.
    DesfechoVersaoGed r;
    r.conflito = true;
    r.avisos << kAvisoOperacaoGed;
    return r;
}

// The folder of an owner kind under the store root, as text (web-service
// mode keeps it only as the row's Link).
QString pastaDonoTextoGed(const QString& raiz, const QString& tabelaOr)
{
    QString base = raiz;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    QString tabela = BarrasSimplesGed(tabelaOr);
    tabela.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return (base.isEmpty() ? QString() : base + QLatin1Char('/')) + tabela + QLatin1Char('/');
}

// Where a version is stored: under the root in file mode (nullopt when the
// names leave it), the row's text in web-service mode.
std::optional<QString> destinoVersaoGed(const AmbienteVersaoGed& amb, const QString& tabelaOr, const QString& nick)
{
    if (amb.webService) return pastaDonoTextoGed(amb.pastaGed, tabelaOr) + nick;
    return CaminhoArmazenadoGed(amb.pastaGed, tabelaOr, nick);
}

// The size rules of a first check-in; the warning that stops it, or empty.
QString confereTamanhoGed(const DocumentoGed& d, const AmbienteVersaoGed& amb)
{
    // Widened before multiplying, since 2097152 Kb is already 2^31 bytes and would overflow a
    // 32-bit int. A limit of zero or less switches the limit rule off.
    const qint64 limite = qint64(amb.tamanhoMaximoKb) * 1024;
    if (!amb.usaTamanhoArquivo && limite <= 0) return {};
    // 0 when no file is there, -1 when it cannot be read: both refused.
    const qint64 tamanho = QFileInfo::exists(d.link) ? core::TamanhoArquivoBytes(d.link) : 0;
    // The order decides the warning: an empty or unreadable file gives kAvisoVazioGed when the
    // size check is on, and kAvisoProblemaGed when just a limit is set.
    if (amb.usaTamanhoArquivo && tamanho <= 0) return kAvisoVazioGed;
    if (limite > 0 && tamanho <= 0) return kAvisoProblemaGed;
    // With a limit of 500 Kb, 512000 bytes still pass and 512001 are refused, with an audit entry.
    if (limite > 0 && tamanho > limite) {
        SegurancaGed(QStringLiteral("ArqTamExc"), d.idDoc, d.arqNick, d.arqVersao);
        return AvisoLimiteGed(amb.tamanhoMaximoKb);
    }
    return {};
}

// The Word re-save: a fresh copy of the file in the program's temporary
// folder, stored in its place (Word is not needed to produce it).
std::optional<QString> copiaWordGed(const QString& link, const AmbienteVersaoGed& amb)
{
    ui::MostraMensagem(QStringLiteral("AGUARDE, PREPARANDO ARQUIVO \"DOC\"...."), 2);
    const QString pasta = QDir(amb.pastaTemporaria.isEmpty() ? QDir::tempPath() : amb.pastaTemporaria).filePath(QStringLiteral("Lavrix"));
    QDir().mkpath(pasta);
    const QString temporario = QDir(pasta).filePath(QFileInfo(link).fileName());
    // QFile::copy does not overwrite, so a leftover of the same name would make the copy fail.
    removeArquivoVersaoGed(temporario);
    const bool ok = QFile::copy(link, temporario);
    if (ok) tornaEditavelGed(temporario);
    // Closed before the result is looked at, so the message does not stay up after a failed copy.
    ui::FechaMensagem(QStringLiteral("Fechando...."));
    if (!ok) return std::nullopt;
    return temporario;
}

} // namespace

AmbienteVersaoGed AmbienteVersaoGedAtual(const QString& pastaGed)
{
    const ConfiguracaoGed cfg = LeConfiguracaoGed();
    const ParametrosGed par = LeParametrosGed();
    // The envia and recebe callbacks are not filled here. In web-service mode they have to be set
    // before a transfer, because an unset callback counts as a failed one.
    AmbienteVersaoGed a;
    a.usuario = core::session().userCode;
    a.pastaGed = pastaGed;
    a.prefixo = cfg.prefixo;
    a.pastaTrabalho = cfg.pathWorkPlace;
    a.pastaTemporaria = QDir::tempPath();
    a.gravarTextoDoc = cfg.gravarTextoDoc;
    a.webService = par.webService;
    a.usaTamanhoArquivo = par.usaTamanhoArquivo;
    a.tamanhoMaximoKb = par.tamanhoMaximoKb;
    a.wordSomenteLeitura = par.wordSomenteLeitura;
    return a;
}

QString AvisoLimiteGed(int limiteKb)
{
    return QStringLiteral("Atenção! O arquivo é maior que o limite de ") + QString::number(limiteKb)
           + QStringLiteral(" Kb estabelecido pelo Adm. do sistema para envio. Operação abortada");
}

void GravaTituloW(const QString& caminho, const QString& titulo)
{
    (void)caminho, (void)titulo;
}

bool FileCopyGed(const QString& origem, const QString& destino, bool mover, bool gravaTitulo, int idDoc,
                 const QString& nick, int versao, QStringList* avisos)
{
    // A stored file is never written over.
    bool ok = QFileInfo(origem).isFile() && !QFileInfo::exists(destino) && QDir().mkpath(QFileInfo(destino).absolutePath());
    // Reached with ok true only if the source is a regular file, the target is free and its folder
    // exists or could be made; the tests run in that order, so a bad source creates no folder.
    if (ok) {
        // A move tries a rename first and falls back to copying. The source is removed only once
        // that copy has succeeded, so a failure on the way leaves the original in place.
        if (!mover) ok = QFile::copy(origem, destino);
        else if (!(ok = QFile::rename(origem, destino)) && (ok = QFile::copy(origem, destino))) QFile::remove(origem);
    }
    if (!ok) {
        // avisos may be null. This is the one exit that adds a user warning; the two existence
        // checks below leave an audit entry instead.
        if (avisos) *avisos << kAvisoCopiaGed;
        return false;
    }
    if (!QFileInfo::exists(destino)) {
        SegurancaGed(QStringLiteral("ERROFILEEXIST"), idDoc, nick, versao);
        return false;
    }
    if (gravaTitulo) GravaTituloW(destino, QFileInfo(destino).fileName());
    // Failing to make the file read-only is audited but does not fail the copy. The event code
    // tells whether a title was requested.
    if (!QFile::setPermissions(destino, QFile::permissions(destino) & ~kEscritaVersaoGed))
        SegurancaGed(gravaTitulo ? QStringLiteral("ERROSETFA_RO") : QStringLiteral("ERROSETFA_N"), idDoc, nick, versao);
    // Checked again because the file could have gone while its title and permissions were being
    // set.
    if (!QFileInfo::exists(destino)) {
        SegurancaGed(QStringLiteral("ERROFILEEXIST_F"), idDoc, nick, versao);
        return false;
    }
    return true;
}

DesfechoVersaoGed CheckinGed(db::Database& db, int idDoc, const OpcoesCheckinGed& opcoes, const AmbienteVersaoGed& amb)
{
    const std::optional<DocumentoGed> lido = LeDocumentoGed(db, idDoc);
    if (!lido) return conflitoVersaoGed();
    const DocumentoGed& d = *lido;
    const bool retirado = d.arqStatus == status_ged::Retirado;
    // A new version is accepted for a document not yet processed or one checked out by this same
    // user. Giving back without a new version asks just for the checked-out status.
    const bool esperado = opcoes.novaVersao ? d.arqStatus == status_ged::NaoProcessado || (retirado && d.arqUsuario == amb.usuario)
                                            : retirado;
    if (!esperado) return conflitoVersaoGed();

    DesfechoVersaoGed r;
    // Set early so that the returns below report the copy step; the successful ends reset it to
    // Nenhum.
    r.passo = PassoFalhoGed::Copia;
    // The size rules: a new document's file only, not a check-out's return.
    if (!retirado) {
        const QString aviso = confereTamanhoGed(d, amb);
        if (!aviso.isEmpty()) {
            r.avisos << aviso;
            return r;
        }
    }

    const QString nomeLink = NomeArquivoDoCaminhoGed(d.link);
    // The type on the row wins; the file name is consulted only when the row has none.
    const QString tipo = d.arqTipo.isEmpty() ? TipoArquivoGed(nomeLink) : d.arqTipo;

    if (!opcoes.novaVersao) {
        // The check-out given back: the current version again, no history row.
        const std::optional<QString> link = destinoVersaoGed(amb, d.tabelaOr, d.arqNick);
        // The row is about to point back to the stored version, so in file mode that file must
        // still be there. In web-service mode the link is only text and there is no local file to
        // test.
        if (!link || (!amb.webService && !QFileInfo::exists(*link))) {
            SegurancaGed(QStringLiteral("ERROFILEEXIST_FX"), d.idDoc, d.arqNick, d.arqVersao);
            r.avisos << kAvisoOperacaoGed;
            return r;
        }
        // Passes the status and holder as read above, so a row changed in between is refused and
        // ends as a conflict. The link leaves the working copy and returns to the store.
        if (!MudaStatusGed(db, {d.idDoc, status_ged::Retirado, d.arqUsuario, status_ged::Guardado, *link, amb.usuario}))
            return conflitoVersaoGed();
        SegurancaGed(QStringLiteral("CheckinSV"), d.idDoc, d.arqNick, d.arqVersao);
        r.ok = true;
        r.passo = PassoFalhoGed::Nenhum;
        r.versao = d.arqVersao;
        r.nick = d.arqNick;
        r.guardado = amb.webService ? QString() : *link;
        return r;
    }

    // The Word re-save, on a copy that is removed at the end.
    QString origem = d.link;
    QString temporario;
    // The extension keeps its dot, from the last one on: a.b.docx gives .docx, and a name without
    // a dot gives an empty text.
    const QString extensao = nomeLink.contains(QLatin1Char('.')) ? nomeLink.mid(nomeLink.lastIndexOf(QLatin1Char('.'))) : QString();
    if (opcoes.gravaTitulo
        && (extensao == QLatin1String(".docx") || (extensao == QLatin1String(".doc") && amb.wordSomenteLeitura))) {
        const std::optional<QString> copia = copiaWordGed(d.link, amb);
        if (!copia) {
            r.avisos << kAvisoCopiaGed;
            return r;
        }
        // From here the copy is the source of both the text and the transfer, while d.link still
        // names the user's file.
        temporario = origem = *copia;
    }
    // The destructor removes the copy on all the exits below, including the early returns. It must
    // come after temporario is assigned because it takes the value at this point; an empty name
    // makes it do nothing.
    struct RemoveTemporarioGed {
        QString c;
        ~RemoveTemporarioGed() { removeArquivoVersaoGed(c); }
    } limpa{temporario};

    // The text of a .docx; a binary .doc keeps the text it has.
    QVariant texto;
    // When extraction is off, the type differs or the file cannot be read, texto stays an invalid
    // QVariant and the check-in goes on without it.
    if (amb.gravarTextoDoc && tipo.toUpper() == QLatin1String("DOCX")) {
        try {
            texto = docx::plainText(origem);
        } catch (const docx::TemplateError&) {
        }
    }

    const int versao = ProximaVersaoGed(d.arqVersao, d.arqStatus);
    // The name is fixed before the transfer because the stored file and the row must carry the
    // same one.
    const QString nick = NomeArquivoGed(amb.prefixo, d.idDoc, versao, tipo);
    const std::optional<QString> destino = destinoVersaoGed(amb, d.tabelaOr, nick);
    // Can happen in file mode only; the web-service form of the destination has a value in every
    // case.
    if (!destino) {
        r.avisos << kAvisoCopiaGed;
        return r;
    }
    ui::MostraMensagem(QStringLiteral("AGUARDE, TRANSFERINDO ARQUIVO PARA O GED...."), 2);
    // The file is copied and not moved even if the origin is to be deleted, so the user's file
    // survives when the row cannot be written afterwards. FileCopyGed adds its own warning; a
    // failed or unset envia adds none.
    const bool enviado = amb.webService ? amb.envia && amb.envia(d.idDoc, versao, origem, d.tabelaOr, nick)
                                        : FileCopyGed(origem, *destino, false, opcoes.gravaTitulo, d.idDoc, nick, versao, &r.avisos);
    ui::FechaMensagem(QStringLiteral("Fechando...."));
    if (!enviado) return r;
    // Empty in web-service mode, where there is no local stored file; the removals below then do
    // nothing.
    const QString guardado = amb.webService ? QString() : *destino;
    if (!amb.webService) {
        if (!QFileInfo::exists(guardado)) {
            r.avisos << kAvisoNaoCopiadoGed;
            return r;
        }
        // The source was already known not to be empty when the size check applied, so a stored
        // size of zero points to a damaged copy, which is removed. A returning check-out skipped
        // that earlier check and meets this rule here.
        if (amb.usaTamanhoArquivo && QFileInfo(guardado).size() == 0) {
            removeArquivoVersaoGed(guardado);
            r.avisos << kAvisoCorrompidoGed;
            return r;
        }
    }

    NovaVersaoGed v;
    v.idDoc = d.idDoc;
    // Status and holder as they were read at the start, so that the write can be refused if the
    // row has changed since.
    v.statusLido = d.arqStatus;
    v.titularLido = d.arqUsuario;
    v.versao = versao;
    v.nick = nick;
    v.link = *destino;
    v.arqTipo = tipo;
    v.texto = texto;
    // The history gets the holder found on the row, while usuario is the person doing this
    // check-in; for a new document or a returned one both can be the same.
    v.histUsuario = d.arqUsuario;
    v.usuario = amb.usuario;
    v.data = QDateTime::currentDateTime();
    bool gravado = false;
    try {
        gravado = GravaVersaoGed(db, v);
    } catch (const std::exception& e) {
        // The file must not outlive a row that was not written, so it goes both after an exception
        // and after a refused write. The first returns the error text, the second a conflict.
        removeArquivoVersaoGed(guardado);
        r.avisos << QString::fromUtf8(e.what());
        return r;
    }
    if (!gravado) {
        removeArquivoVersaoGed(guardado);
        return conflitoVersaoGed();
    }
    // Deletion waits until the version is recorded, when the stored file has taken over. If a Word
    // copy was the source it is removed as well, and limpa then finds nothing to do.
    if (opcoes.apagaOrigem) {
        removeArquivoVersaoGed(d.link);
        if (origem != d.link) removeArquivoVersaoGed(origem);
    }
    SegurancaGed(QStringLiteral("CheckinNV"), d.idDoc, nick, versao);
    r.ok = true;
    r.passo = PassoFalhoGed::Nenhum;
    r.versao = versao;
    r.nick = nick;
    r.guardado = guardado;
    return r;
}

DesfechoVersaoGed CheckoutGed(db::Database& db, int idDoc, const AmbienteVersaoGed& amb)
{
    const std::optional<DocumentoGed> lido = LeDocumentoGed(db, idDoc);
    // Documents not yet processed, frozen or already checked out by someone end here as a
    // conflict, before any file is touched.
    if (!lido || lido->arqStatus != status_ged::Guardado) return conflitoVersaoGed();
    const DocumentoGed& d = *lido;
    DesfechoVersaoGed r;
    r.passo = PassoFalhoGed::Copia;
    const std::optional<QString> retirada = CaminhoRetiradaGed(amb.pastaTrabalho, d.idDoc, d.nome);
    if (!retirada) {
        r.avisos << kAvisoCopiaGed;
        return r;
    }
    // FileCopyGed refuses an existing target, so an older working copy of the document is deleted
    // first, and the deletion is audited.
    if (QFileInfo::exists(*retirada)) {
        removeArquivoVersaoGed(*retirada);
        core::GravaSeg(QStringLiteral("Checkout"), QStringLiteral("ExcluirCheckOut"), QString::number(d.idDoc), d.arqNick, QString(),
                       double(d.arqVersao));
    }
    QDir().mkpath(QFileInfo(*retirada).absolutePath());
    // In file mode d.link is the stored file; mover is false, so it stays in the store while the
    // user works on the copy.
    const bool copiado = amb.webService ? amb.recebe && amb.recebe(d.idDoc, d.arqVersao, d.nome, *retirada)
                                        : FileCopyGed(d.link, *retirada, false, false, d.idDoc, d.arqNick, d.arqVersao, &r.avisos);
    if (!copiado) return r;
    // The working copy is the user's to edit.
    tornaEditavelGed(*retirada);
    // The row's link now names the working copy, which is where a later CheckinGed looks for the
    // new contents. If the document was taken meanwhile, the change is refused and the copy is
    // removed, so no working file is left without its check-out.
    if (!MudaStatusGed(db, {d.idDoc, status_ged::Guardado, QString(), status_ged::Retirado, *retirada, amb.usuario})) {
        removeArquivoVersaoGed(*retirada);
        return conflitoVersaoGed();
    }
    SegurancaGed(QStringLiteral("Checkout"), d.idDoc, d.arqNick, d.arqVersao);
    r.ok = true;
    r.passo = PassoFalhoGed::Nenhum;
    r.versao = d.arqVersao;
    r.nick = d.arqNick;
    r.retirada = *retirada;
    return r;
}

DesfechoVersaoGed CongelaGed(db::Database& db, int idDoc)
{
    // Only a stored document can be frozen, so one that is checked out gives a conflict. No new
    // link or holder is passed.
    if (!MudaStatusGed(db, {idDoc, status_ged::Guardado, QString(), status_ged::Congelado, std::nullopt, std::nullopt}))
        return conflitoVersaoGed();
    // The row is not read, so version and nick stay at their defaults in this result.
    DesfechoVersaoGed r;
    r.ok = true;
    return r;
}

DesfechoVersaoGed DescongelaGed(db::Database& db, int idDoc)
{
    // Read for the nick and version used in the audit entry and the result. The status itself is
    // tested by MudaStatusGed, which expects Congelado.
    const std::optional<DocumentoGed> d = LeDocumentoGed(db, idDoc);
    if (!d || !MudaStatusGed(db, {idDoc, status_ged::Congelado, QString(), status_ged::Guardado, std::nullopt, std::nullopt}))
        return conflitoVersaoGed();
    SegurancaGed(QStringLiteral("Descongelar"), idDoc, d->arqNick, d->arqVersao);
    DesfechoVersaoGed r;
    r.ok = true;
    r.versao = d->arqVersao;
    r.nick = d->arqNick;
    return r;
}

ResultadoArmazemGed GuardaArquivoGed(db::Database& db, const EntradaArmazemGed& e, const AmbienteVersaoGed& amb,
                                     bool gravaTitulo)
{
    ResultadoArmazemGed r;
    // Covers the insertion and the check-in together: each return before commit leaves the new row
    // uncommitted.
    db::Transaction t(db);
    DocumentoGed d = NovoDocumentoGed(DonoGed{e.tabela, e.chave, 0, e.idOr}, amb.usuario, core::session().unit,
                                      QDateTime::currentDateTime());
    // The name falls back to the file's own name, and the description to the name, so the name has
    // to be settled first.
    d.nome = e.nome.isEmpty() ? NomeArquivoDoCaminhoGed(e.caminho) : e.nome;
    d.descricao = e.descricao.isEmpty() ? d.nome : e.descricao;
    // The row starts out pointing at the incoming file because CheckinGed reads the row back by
    // its id and takes the source from its link.
    d.link = e.caminho;
    d.arqUsuario = amb.usuario;
    try {
        r.idDoc = InsereDocumentoGed(db, d, LeOpcoesGravacaoGed());
    } catch (const std::exception& ex) {
        r.idDoc = 0;
        r.passo = PassoFalhoGed::Insercao;
        r.erro = QString::fromUtf8(ex.what());
        return r;
    }
    SegurancaGed(QStringLiteral("Inserir"), r.idDoc, QString(), d.arqVersao);
    // Runs on the same connection and so inside the open transaction, where it can see the row
    // just inserted.
    const DesfechoVersaoGed c = CheckinGed(db, r.idDoc, {true, e.mover, gravaTitulo}, amb);
    if (!c.ok) {
        r.passo = PassoFalhoGed::Copia;
        // A transfer can fail without a warning, for example when envia returns false, and the
        // fixed text then keeps the error from being empty.
        r.erro = c.avisos.isEmpty() ? QStringLiteral("Houve um erro copiar ou mover o arquivo.") : c.avisos.join(QLatin1Char('\n'));
        // Zero tells the caller that no document exists, since the id obtained above belongs to a
        // row that is not kept.
        r.idDoc = 0;
        return r;
    }
    // Reached only when file and version are both in place; guardado is empty in web-service mode.
    t.commit();
    r.guardado = c.guardado;
    return r;
}

} // namespace lavrix::documents
