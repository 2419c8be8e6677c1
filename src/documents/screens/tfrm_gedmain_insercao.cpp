// The document screen's adding of documents: "&Inserir" with the new row's
// defaults, the file dialog and the drops, the save of a new row with its
// checks and the offer to link a stored document of the same name,
// "&Editar", "&Gravar" and "&OK", "G&ravar e Check-in", the multiple insert, the history dialog and the
// mandatory-document requests.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/routines/verificacoes.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/vinculoged.h"
#include "documents/rules/auditoriaged.h"
#include "documents/rules/insercaoged.h"
#include "documents/rules/mensagemged.h"
#include "documents/screens/paineisarrastoged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tform_novodoc.h"
#include "documents/screens/tfrmgedmult.h"
#include "documents/screens/tfrmgedseg.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {
// Takes a document from a row of qryPadrao to a stored record. The file dialog, the drops and
// insereArquivo put a file's path and name into the row; btnGravarClick then checks it and passes
// it to gravaNovo or salvaEdicao by dataset state. Neither posts the dataset: both write through
// the data functions, cancel the pending row, rerun the search and go back to the document.
// LigacaoCriada and UltimoIdDoc carry a save's outcome to the methods that started it. A refusal
// thrown as ui::Abort also stops the steps its caller had left to run.
const QString kFiltroInsereGed = QStringLiteral(
    "Arquivo do Word (*.doc *.docx);;Planilha do Excel (*.xls *.xlsx);;Arquivo Texto (*.txt *.rtf);;Todos os arquivos (*.*)");
const QString kFiltroInsereGedEscolhido = QStringLiteral("Todos os arquivos (*.*)");
} // namespace

void TFrm_gedmain::montaArrasto(QWidget* pai)
{
    auto* linha = new QWidget(pai);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    pnlArrastoArquivos = new PainelArrastoGed(QStringLiteral("Arraste e solte arquivos Aqui"), false, linha);
    pnlArrastoArquivos->setObjectName(QStringLiteral("pnlArrastoArquivos"));
    pnlArrastoMensagens = new PainelArrastoGed(QStringLiteral("Arraste e solte mensagens Aqui"), true, linha);
    pnlArrastoMensagens->setObjectName(QStringLiteral("pnlArrastoMensagens"));
    for (PainelArrastoGed* p : {pnlArrastoArquivos, pnlArrastoMensagens}) {
        // Both panels ask the dataset's state at the moment of the drag, so a drop is taken only
        // while a row is being inserted or edited. The drop handlers test the same state again.
        p->aceita = [this] { return qryPadrao->isEditing(); };
        h->addWidget(p, 1);
    }
    pnlArrastoArquivos->aoSoltar = [this](const ArrastoGed& a) { soltaArquivos(a); };
    pnlArrastoMensagens->aoSoltar = [this](const ArrastoGed& a) { soltaMensagens(a); };
    linha->setObjectName(QStringLiteral("pnlArrasto"));
    // The row is added only when the parent has a form layout; with another layout the strip stays
    // a child of the parent but is not placed by it.
    if (auto* f = qobject_cast<QFormLayout*>(pai->layout())) f->addRow(linha);
}

void TFrm_gedmain::btnInserirClick()
{
    // A closed dataset counts as 0 rows, so recordCount is not asked of a dataset that isn't open.
    // The refusal comes before the inherited insert, which leaves the current row as it was.
    if (RecusaSegundoDocumentoGed(m_dono.tabela, qryPadrao->isActive() ? qryPadrao->recordCount() : 0)) {
        ui::warning(kAvisoPecaUmDocumento);
        return;
    }
    // Cleared before the insert because insereArquivo reads it after the save: an id left from an
    // earlier document would otherwise be returned as the new one.
    UltimoIdDoc = 0;
    TfrmCadastroPadraoCx::btnInserirClick();
    // The inherited insert can end without a new row. The defaults below would then go into
    // whatever row is current, so nothing is written unless the state is Insert.
    if (qryPadrao->state() != db::DataSetState::Insert) return;
    const DocumentoGed d = NovoDocumentoGed(m_dono, core::session().userCode, core::session().unit, QDateTime::currentDateTime());
    qryPadrao->setValue(QStringLiteral("Tabela_OR"), d.tabelaOr);
    qryPadrao->setValue(QStringLiteral("Codigo_OR"), d.codigoOr);
    qryPadrao->setValue(QStringLiteral("Id_OR"), d.idOr);
    qryPadrao->setValue(QStringLiteral("Data"), d.data);
    qryPadrao->setValue(QStringLiteral("Responsavel"), d.responsavel);
    qryPadrao->setValue(QStringLiteral("Unidade"), d.unidade);
    qryPadrao->setValue(QStringLiteral("Arq_Versao"), d.arqVersao);
    qryPadrao->setValue(QStringLiteral("Arq_tipo"), d.arqTipo);
    qryPadrao->setValue(QStringLiteral("Arq_Status"), d.arqStatus);
}

// Link and Nome follow the file chosen last, but Descricao is filled only while it is empty.
// Choosing a.doc and then b.doc in the same row leaves the name b.doc with the description a.doc,
// and a description typed by the user is kept.
void TFrm_gedmain::preencheArquivo(const QString& caminho)
{
    const QString nome = NomeArquivoDoCaminhoGed(caminho);
    qryPadrao->setValue(QStringLiteral("Link"), caminho);
    qryPadrao->setValue(QStringLiteral("Nome"), nome);
    if (qryPadrao->value(QStringLiteral("Descricao")).toString().isEmpty()) qryPadrao->setValue(QStringLiteral("Descricao"), nome);
}

void TFrm_gedmain::btnInsereClick()
{
    const QString arquivo =
        ui::prompts().openFileChoosing(QStringLiteral("Abrir"), QString(), kFiltroInsereGed, kFiltroInsereGedEscolhido);
    // The dialog runs before edit(), so cancelling it leaves the dataset in the state it was in.
    if (arquivo.isEmpty()) return;
    if (!qryPadrao->isEditing()) qryPadrao->edit();
    // Qt's dialogs return paths with forward slashes; the conversion stores Link in the form of
    // the platform.
    preencheArquivo(QDir::toNativeSeparators(arquivo));
}

void TFrm_gedmain::soltaArquivos(const ArrastoGed& a)
{
    if (!qryPadrao->isEditing() || a.arquivos.isEmpty()) return;
    // The row holds one Link, so a drop of two or more files is refused whole; the first file is
    // not taken in their place.
    if (a.arquivos.size() > 1) {
        ui::error(QStringLiteral("Somente um arquivo de cada vez, para inserir multiplos arquivos use o botão \"Inserir Arquivos\"."));
        return;
    }
    QString caminho = a.arquivos.first();
    const QString curto = CaminhoCurtoMensagemGed(caminho);
    // The file is renamed on disk, not just in the row. QFile::rename returns false when the
    // target already exists, and the old path is then kept, so Link names the file where it really
    // is in both cases.
    if (curto != caminho && QFile::rename(caminho, curto)) caminho = curto;
    preencheArquivo(caminho);
}

void TFrm_gedmain::soltaMensagens(const ArrastoGed& a)
{
    if (!qryPadrao->isEditing()) return;
    // A message file (".msg" or ".eml") dropped here is taken as a file.
    if (a.mensagens.isEmpty()) {
        soltaArquivos(a);
        return;
    }
    if (a.mensagens.size() > 1) {
        ui::error(QStringLiteral("Somente uma Mensagem de cada vez, para inserir multiplas Mensagens use o botão \"Inserir Arquivos\"."));
        return;
    }
    // The row needs a path, so the message is first written to a file in the work folder. The
    // fields are set only after that has succeeded; on an error the row keeps the file it had.
    const MensagemGravadaGed g = GravaMensagemGed(m_cfg.pathWorkPlace, a.mensagens.first());
    if (!g.erro.isEmpty()) {
        ui::error(g.erro);
        return;
    }
    const QString assunto = AssuntoMensagemGed(a.mensagens.first());
    qryPadrao->setValue(QStringLiteral("Link"), QDir::toNativeSeparators(g.caminho));
    // This name comes from the subject, not from the file just written. While the document is in
    // status NaoProcessado, the save derives the name again from Link and replaces this one.
    qryPadrao->setValue(QStringLiteral("Nome"), LimpaNomeArquivoGed(assunto + QStringLiteral(".eml")));
    if (qryPadrao->value(QStringLiteral("Descricao")).toString().isEmpty()) qryPadrao->setValue(QStringLiteral("Descricao"), assunto);
}

// Shared by gravaNovo and salvaEdicao. It returns only when the row may be saved and otherwise
// throws ui::Abort, so both callers can write right after it without testing a result. The row
// stays in editing, and the user can correct it and save again.
void TFrm_gedmain::verificaAntesDeGravar()
{
    // 1 to 4 of every save.
    if (!ui_common::VerificaCamposObrigatorios(this, qryPadrao, QStringLiteral("o registro"))) throw ui::Abort();
    const QString id = qryPadrao->value(QStringLiteral("ID_doc")).toString();
    // An ID_doc of "0" stands for a row that has no record yet and is passed on as an empty id.
    if (core::PodeMovimentarGED(id == QLatin1String("0") ? QString() : id, m_dono.codigo, true) == core::EdicaoNegada)
        throw ui::Abort();
    qryPadrao->setValue(QStringLiteral("Arq_usuario"), core::session().userCode);
    // An empty text means that the pages are accepted; any other text is the message to show.
    const QString paginas = ConferePaginasGed(qryPadrao->value(QStringLiteral("PagIni")), qryPadrao->value(QStringLiteral("PagFim")));
    if (!paginas.isEmpty()) {
        ui::error(paginas);
        throw ui::Abort();
    }
}

// Returns true only when a link was created in place of a new document. No match, a suppressed
// offer and the answer "Inserir Novo" all give false, and gravaNovo goes on to insert. It searches
// by NomeGravado, which must therefore be set before the call.
bool TFrm_gedmain::vinculaExistente()
{
    LigacaoCriada = false;
    LigacaoCriadaId = 0;
    // Only a document the user may see is named and linked.
    db::SqlCondition visivel = core::RetornaSegurancaSQLGED(core::session().userCode, QStringLiteral("G"));
    // The type restriction is added to the security condition, so a match has to satisfy both.
    if (m_par.controleSeguranca) visivel &= core::WhereTipoGEDAcesso(QStringLiteral("G"));
    const std::optional<DocumentoMesmoNomeGed> achado =
        DocumentoGuardadoMesmoNomeGed(core::database(), m_dono.tabela, NomeGravado, visivel);
    // Set before the test of SemOfertaVinculo, so the match can still be read from these members
    // when no question is asked. Without a match they are reset to 0 and empty.
    DocExistenteId = achado ? achado->idDoc : 0;
    DocExistenteNick = achado ? achado->nick : QString();
    DocExistenteVersao = achado ? achado->versao : 0;
    if (!achado || SemOfertaVinculo) return false;
    if (core::PerguntaPersonalizada(PerguntaVinculoGed(NomeGravado, m_dono.tabela, achado->codigoOr, achado->descricao),
                                    QStringLiteral("Confirmação"), QStringLiteral("Vincular"), QStringLiteral("Inserir Novo"))
        != ui::Answer::Yes)
        return false;
    // A link that fails ends the whole save: the Abort passes through gravaNovo before its insert,
    // and LigacaoCriada is still false. The user's choice to link is not turned into a new
    // document.
    try {
        LigacaoCriadaId = InsereLigacaoGed(core::database(), m_dono.tabela, m_dono.codigo, m_dono.idDono, achado->idDoc);
    } catch (const std::exception& e) {
        ui::warning(AvisoErroVinculoGed(ui::exceptionText(e)));
        throw ui::Abort();
    }
    LigacaoCriada = true;
    return true;
}

// Returns true when a new record was written and false when a link took its place. btnGravarClick
// ignores the result; later steps look at LigacaoCriada and UltimoIdDoc.
bool TFrm_gedmain::gravaNovo()
{
    verificaAntesDeGravar();
    // The object starts from the defaults of a new document and is then overlaid with the fields
    // of the row. Version, type and status are not copied from the row, so they stay as
    // NovoDocumentoGed set them.
    DocumentoGed d = NovoDocumentoGed(m_dono, qryPadrao->value(QStringLiteral("Responsavel")).toString(),
                                      qryPadrao->value(QStringLiteral("Unidade")).toString(),
                                      qryPadrao->value(QStringLiteral("Data")).toDateTime());
    d.tabelaOr = qryPadrao->value(QStringLiteral("Tabela_OR")).toString();
    d.codigoOr = qryPadrao->value(QStringLiteral("Codigo_OR")).toString();
    d.idOr = qryPadrao->value(QStringLiteral("Id_OR")).toInt();
    d.descricao = qryPadrao->value(QStringLiteral("Descricao")).toString();
    d.link = qryPadrao->value(QStringLiteral("Link")).toString();
    d.nome = qryPadrao->value(QStringLiteral("Nome")).toString();
    d.arqUsuario = core::session().userCode;
    const QVariant ini = qryPadrao->value(QStringLiteral("PagIni")), fim = qryPadrao->value(QStringLiteral("PagFim"));
    // toInt() turns an empty text into 0, so without this test a blank page field would be stored
    // as page 0. A blank one leaves the object's own default.
    if (!ini.isNull() && !ini.toString().isEmpty()) d.pagIni = ini.toInt();
    if (!fim.isNull() && !fim.toString().isEmpty()) d.pagFim = fim.toInt();
    d.obs = qryPadrao->value(QStringLiteral("Obs")).toString();
    // 5: a new row is named after its file.
    if (d.arqStatus == status_ged::NaoProcessado) d.nome = NomeArquivoDoCaminhoGed(d.link);
    // Must come before vinculaExistente, which looks for a stored document of this name.
    NomeGravado = d.nome;
    // 6.
    if (!ModoAutomatico && vinculaExistente()) {
        // The link replaces the new document, so the pending row is dropped. DocExistenteNick and
        // the id logged below are members, and the cancel doesn't touch them.
        qryPadrao->cancel();
        core::GravaSeg(QStringLiteral("GED"), QStringLiteral("Vinculação"), QString::number(LigacaoCriadaId), DocExistenteNick,
                       QString::number(DocExistenteId), double(DocExistenteVersao));
        respondeObrigatorio();
        btnProcuraClick();
        return false;
    }
    // 7: the writer keeps single backslashes in the owner kind.
    const int id = InsereDocumentoGed(core::database(), d, LeOpcoesGravacaoGed());
    SegurancaGed(QStringLiteral("Inserir"), id, d.arqNick, d.arqVersao);
    // The record is already in the table; posting the pending row would try to insert it a second
    // time. The search that follows is what brings the record into the dataset, and only then can
    // locate find it.
    qryPadrao->cancel();
    respondeObrigatorio();
    UltimoIdDoc = id;
    btnProcuraClick();
    if (UltimoIdDoc > 0) qryPadrao->locate(QStringLiteral("ID_doc"), UltimoIdDoc);
    return true;
}

// Adds one file through the same handlers as the buttons, so access, checks and the link offer
// apply to it too. Returns the new id, or 0 when a stored document was linked or the save returned
// early, since btnInserirClick had set UltimoIdDoc to 0.
int TFrm_gedmain::insereArquivo(const QString& caminho)
{
    btnInserirClick();
    if (qryPadrao->state() != db::DataSetState::Insert) throw ui::Abort();
    const QString nome = NomeArquivoDoCaminhoGed(caminho);
    qryPadrao->setValue(QStringLiteral("Link"), caminho);
    qryPadrao->setValue(QStringLiteral("Nome"), nome);
    // Unlike preencheArquivo this sets the description without a test, as the row has just been
    // created.
    qryPadrao->setValue(QStringLiteral("Descricao"), nome);
    btnGravarClick();
    return LigacaoCriada ? 0 : UltimoIdDoc;
}

// Checkin is a callable filled in by montaVersoes; while it is empty the command is reported as
// not available.
void TFrm_gedmain::pressionaCheckin(bool moverOriginal)
{
    if (Checkin) Checkin(moverOriginal);
    else naoDisponivel();
}

void TFrm_gedmain::btnGravarCheckinClick()
{
    // Read before the save, which cancels the row and reloads the dataset. A new row gives 0 here
    // and is found again by its name below; an edited document with id 57 is found by 57.
    const int lembrado = valorAtual(QStringLiteral("ID_doc")).toInt();
    NomeGravado = qryPadrao->isActive() ? qryPadrao->value(QStringLiteral("Nome")).toString() : QString();
    const QString nome = NomeGravado;
    // Reset here because an edit, or a save in ModoAutomatico, doesn't pass through
    // vinculaExistente, and a true left from an earlier link would skip the check-in.
    LigacaoCriada = false;
    btnGravarClick();
    // A save that linked a stored document instead has nothing to check in.
    if (LigacaoCriada) return;
    const bool achou = lembrado <= 0 ? qryPadrao->locate(QStringLiteral("Nome"), nome) : qryPadrao->locate(QStringLiteral("ID_doc"), lembrado);
    if (!achou) return;
    if (Checkin) btnCheckinClick();
    else naoDisponivel();
}

// The functions capture this screen, so the returned object may not be used after the screen is
// gone. inicio and fim belong together: a run that skips fim leaves the grid without repainting.
OperacoesGedMult TFrm_gedmain::operacoesMult()
{
    OperacoesGedMult op;
    op.insere = [this](const QString& c) { return insereArquivo(c); };
    op.checkin = [this](int id, bool mover) {
        // The check-in works on the current row, so the document is located first; if it isn't in
        // the dataset, nothing is checked in.
        if (qryPadrao->locate(QStringLiteral("ID_doc"), id)) pressionaCheckin(mover);
    };
    op.gravaMensagem = [this](const QByteArray& m) {
        const MensagemGravadaGed g = GravaMensagemGed(m_cfg.pathWorkPlace, m);
        if (!g.erro.isEmpty()) {
            ui::error(g.erro);
            // An empty path tells the caller that the message was not written; the user has
            // already seen the error.
            return QString();
        }
        return QDir::toNativeSeparators(g.caminho);
    };
    op.inicio = [this] { gridGed->setUpdatesEnabled(false); };
    op.fim = [this] {
        gridGed->setUpdatesEnabled(true);
        if (qryPadrao->isActive() && qryPadrao->recordCount() > 0) qryPadrao->first();
    };
    return op;
}

void TFrm_gedmain::btNovodocClick()
{
    TForm_NovoDoc dialogo(this);
    TelaDonoNovoDoc t;
    t.dono = m_dono;
    t.raizArmazem = PastaGED;
    // QPointer turns null when the screen is destroyed, so the callbacks below do nothing then
    // instead of using a dead object.
    const QPointer<TFrm_gedmain> eu(this);
    t.mostraDocumento = [eu](int id) {
        if (!eu) return;
        // The new document is not in the dataset until the search has run again, so the search
        // comes before locate.
        eu->btnProcuraClick();
        if (eu->qryPadrao->recordCount() > 0) eu->qryPadrao->locate(QStringLiteral("ID_doc"), id);
        if (QWidget* b = eu->m_botoes.value(QStringLiteral("Check-in"))) b->setEnabled(true);
    };
    t.abreSelecionados = [eu] {
        if (eu && eu->qryPadrao->recordCount() > 0) eu->AbreArquivoGrid_multi();
    };
    t.maximiza = [eu] {
        if (eu) eu->window()->showMaximized();
    };
    dialogo.defineTela(t);
    dialogo.Abre(m_dono.tabela, m_dono.codigo);
}

void TFrm_gedmain::btnInserirArquivosClick()
{
    // The window is modal and local, so the callbacks from operacoesMult are used only while this
    // method is running.
    TFRmGedMult janela(operacoesMult(), this);
    janela.exec();
}

void TFrm_gedmain::btnHistoricoClick()
{
    TFRmGedSeg janela(valorAtual(QStringLiteral("ID_doc")).toInt(), this);
    janela.exec();
}

void TFrm_gedmain::btnCancelarClick()
{
    // The inherited cancel drops the pending row and its values, so the version for the audit
    // entry is read first.
    const int versao = valorAtual(QStringLiteral("Arq_Versao")).toInt();
    TfrmCadastroPadraoCx::btnCancelarClick();
    if (EstadoGEDObrigatorio == estado_ged_obrigatorio::Movimentacao) {
        core::GravaSeg(QStringLiteral("GED"), QStringLiteral("Cancel GED Obrigat."), PastaChamadora,
                       QStringLiteral("Cod. Mov: ") + QString::number(MovimentoChamador), QString(), double(versao));
        // Cancelling counts as an answer too, so the requester is called back. The state becomes
        // Respondido, and a second cancel writes no further entry.
        respondeObrigatorio();
    } else if (EstadoGEDObrigatorio == estado_ged_obrigatorio::Debite) {
        core::GravaSeg(QStringLiteral("GED"), QStringLiteral("Cancel GED Obrigat."), m_dono.codigo, QString(), QString(), 0.0);
        respondeObrigatorio();
    }
}

void TFrm_gedmain::respondeObrigatorio()
{
    if (EstadoGEDObrigatorio == estado_ged_obrigatorio::Nenhum) return;
    // The state changes before the callback, so code run by m_respondida already sees the request
    // as answered.
    EstadoGEDObrigatorio = estado_ged_obrigatorio::Respondido;
    if (m_respondida) m_respondida();
}

void TFrm_gedmain::IniciaObrigatorio(int estado, const QString& pasta, int movimento, std::function<void()> respondida,
                                     std::function<void()> fechada)
{
    PastaChamadora = pasta;
    MovimentoChamador = movimento;
    m_respondida = std::move(respondida);
    m_fechada = std::move(fechada);
    // The callbacks are stored before the insert starts, and the state is set after it. An Abort
    // from the insert therefore leaves EstadoGEDObrigatorio with its former value.
    btnInserirClick();
    EstadoGEDObrigatorio = estado;
}

void TFrm_gedmain::btnEditarClick()
{
    const QString id = valorAtual(QStringLiteral("ID_doc"));
    if (id.isEmpty()) return;
    if (!ui_common::acessoPermitido(AcessoEditar)) return;
    if (core::PodeMovimentarGED(id, m_dono.tabela, true) == core::EdicaoNegada) throw ui::Abort();
    if (proibe_multi_selecao()) throw ui::Abort();
    UltimoIdDoc = id.toInt();
    TfrmCadastroPadraoCx::btnEditarClick();
    // The change is audited only when the dataset really entered Edit; an inherited edit that was
    // refused leaves no entry.
    if (qryPadrao->state() == db::DataSetState::Edit)
        SegurancaGed(QStringLiteral("Alterar"), UltimoIdDoc, valorAtual(QStringLiteral("Arq_nick")), valorAtual(QStringLiteral("Arq_Versao")).toInt());
}

void TFrm_gedmain::salvaEdicao()
{
    verificaAntesDeGravar();
    const QVariant ini = qryPadrao->value(QStringLiteral("PagIni"));
    const QVariant fim = qryPadrao->value(QStringLiteral("PagFim"));
    const bool iniVazio = ini.isNull() || ini.toString().isEmpty();
    const bool fimVazio = fim.isNull() || fim.toString().isEmpty();
    const int id = qryPadrao->value(QStringLiteral("ID_doc")).toInt();
    // The stored record is read again and only the fields assigned below are replaced, so version,
    // owner and the other values keep what the table holds now. If the record no longer exists,
    // the edit is dropped.
    std::optional<DocumentoGed> doc = LeDocumentoGed(core::database(), id);
    if (!doc) {
        qryPadrao->cancel();
        throw ui::Abort();
    }
    doc->descricao = qryPadrao->value(QStringLiteral("Descricao")).toString();
    doc->unidade = qryPadrao->value(QStringLiteral("Unidade")).toString();
    // A blank page is written as null, not as 0, so a page number can be removed by clearing the
    // field.
    doc->pagIni = iniVazio ? QVariant() : QVariant(ini.toInt());
    doc->pagFim = fimVazio ? QVariant() : QVariant(fim.toInt());
    doc->obs = qryPadrao->value(QStringLiteral("Obs")).toString();
    // On a checked-out document Arq_usuario names its holder, and botoesged uses it to decide who
    // may check in. Saving an edit must not pass the check-out to whoever edited the row.
    doc->arqUsuario = doc->arqStatus == status_ged::Retirado ? doc->arqUsuario : core::session().userCode;
    // Link and name can change only before the first check-in status; for any other status the
    // values in the row are ignored and the stored ones stay.
    if (doc->arqStatus == status_ged::NaoProcessado) {
        doc->link = qryPadrao->value(QStringLiteral("Link")).toString();
        doc->nome = NomeArquivoDoCaminhoGed(doc->link);
        NomeGravado = doc->nome;
    }
    AtualizaDocumentoGed(core::database(), *doc);
    qryPadrao->cancel();
    respondeObrigatorio();
    btnProcuraClick();
    qryPadrao->locate(QStringLiteral("ID_doc"), id);
}

void TFrm_gedmain::btnGravarClick()
{
    if (!ui_common::acessoPermitido(AcessoGravar)) return;
    if (!qryPadrao->isEditing()) return;
    // 1: an empty file is not saved (a size that cannot be read passes).
    if (ArquivoVazioGed(qryPadrao->value(QStringLiteral("Link")).toString())) {
        ui::warning(kAvisoArquivoVazioGed);
        // The row is given up as well, so after this warning the user has to start the insert or
        // edit again.
        qryPadrao->cancel();
        throw ui::Abort();
    }
    // 2: the synchronisation guard.
    if (qryPadrao->state() == db::DataSetState::Edit
        && !ValidaGEDSincronia(qryPadrao->value(QStringLiteral("chaveSync")).toString(), qryPadrao->value(QStringLiteral("Arq_usuario")).toString(),
                               qryPadrao->value(QStringLiteral("Arq_Status")).toString(), core::session().userCode,
                               core::acessoPermitido(QString::fromLatin1(core::access::GedSincronia), false)))
        throw ui::Abort();
    if (qryPadrao->state() == db::DataSetState::Edit) salvaEdicao();
    else gravaNovo();
}

void TFrm_gedmain::btnOkClick()
{
    // In link-copy mode OK saves the links, but a row still being edited takes precedence and goes
    // through the normal save below.
    if (ModoCopiaLink && !qryPadrao->isEditing()) {
        salvaLinks();
        close();
        return;
    }
    if (qryPadrao->isEditing()) {
        // Without the access the edit is discarded and the screen still closes.
        if (!ui_common::acessoPermitido(AcessoOk, false)) qryPadrao->cancel();
        else btnGravarClick();
    }
    // Reached only when the save returned normally. An Abort from btnGravarClick skips it, and the
    // screen stays open.
    close();
}

} // namespace lavrix::documents
