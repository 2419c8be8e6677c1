#include "folders_quick/consultive/tfrmpastasimplificada_consultivo.h"
#include "folders_quick/consultive/painelpesquisaconsultivo.h"
#include "ui_common/telaslancamentopasta.h"
#include "ui_common/ajustelayout.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/unidades.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/dadospastas.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/movements/prazosmovimento.h"
#include "folders/parties/regraspastas.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telafatminimopastas.h"
#include "folders/rules/diferencaspasta.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using db::ColumnType;
using db::DataSetState;
using ui_common::botao;
using ui_common::ListaRestrita;

namespace {

// The tags "Limpar" empties (search filters 10, the entry dates 547).
constexpr int kTagFiltro = 10;
constexpr int kTagDatas = 547;

QPointer<TfrmPastaSimplificada_Consultivo>& referenciaGlobal()
{
    static QPointer<TfrmPastaSimplificada_Consultivo> p;
    return p;
}

QString texto(const QVariant& v) { return textoValor(v); }
using ::lavrix::text::s;


// Colours of the deadline lists by their Flag and correspondent status.
QTableView* grade(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas)
{
    QTableView* v = gradeNomeada(pai, nome, rs, colunas);
    v->horizontalHeader()->setStretchLastSection(true);
    QObject::connect(rs, &db::RecordSet::rowsReset, v, [v] { v->resizeColumnsToContents(); });
    return v;
}

} // namespace

TfrmPastaSimplificada_Consultivo* TfrmPastaSimplificada_Consultivo::instancia() { return referenciaGlobal().data(); }

namespace {

// What each installation shows of the consultive folder screen.
const std::vector<ui_common::AjusteLayout>& ajustesPastaConsultivo()
{
    using T = ui_common::AjusteTipo;
    static const std::vector<ui_common::AjusteLayout> tabela = {
        {"QuillonSP|QuillonBH", "lblEmpreendimento", T::Legenda, "Classificação"},
    };
    return tabela;
}

} // namespace

TfrmPastaSimplificada_Consultivo::TfrmPastaSimplificada_Consultivo(QWidget* parent) : TelaPastaLeve(parent)
{
    setObjectName(QStringLiteral("frmPastaSimplificada_Consultivo"));
    setWindowTitle(QStringLiteral("Pastas ( Consultivo )"));
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("tag", kIDFormConsultivo);
    resize(1180, 780);
    referenciaGlobal() = this;
    core::TDatam_Ger& dm = core::datamGer();
    if (!dm.sistemaAberto()) dm.RefreshSistema();
    m_instalacao = dm.instalacao();
    m_vinculoSetor = dm.LeParametroLogico(QStringLiteral("VinculoMovimentacaoSetor"));
    m_movSetorAdv = dm.LeParametroLogico(QStringLiteral("ListMovSetorAdvPastas"));
    m_habilitaCumprir = dm.LeParametroLogico(QStringLiteral("HabilitaOpcoesCumprirPrazo"));
    m_fechaAoGravar = dm.LeParametroLogico(QStringLiteral("FechaPastaAoGravarMovimentacao"));

    qryPastas = new db::RecordSet(core::database(), QString(), this);
    qryPastas->setObjectName(QStringLiteral("qryPastas"));
    qryPastas->setUpdateTable(QStringLiteral("Rirod_Pastas"), {QStringLiteral("Codigo_Comp")});
    qryPastas->addField(QStringLiteral("CodigoM"), ColumnType::Text, 30).setInUpdate(false);
    qryPastas->addField(QStringLiteral("id_pasta"), ColumnType::Integer).setAutoIncrement().setReadOnly();
    qryPastas->addField(QStringLiteral("Codigo_Comp"), ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Código Comp"));
    qryPastas->addField(QStringLiteral("Descricao"), ColumnType::Text).setDisplayLabel(QStringLiteral("Descrição"));
    qryPastas->addField(QStringLiteral("NumPrc1"), ColumnType::Text).setDisplayLabel(QStringLiteral("Nº Processo"));
    qryPastas->addLookupField(QStringLiteral("NomeCliente"), ColumnType::Text, QStringLiteral("Cliente"), [](const QVariant& c) {
                  return core::database().scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"),
                                                 {{QStringLiteral("c"), c}});
              }).setDisplayLabel(QStringLiteral("Cliente"));
    qryPastas->beforeDelete = [this](db::RecordSet&) {
        if (!podeMovimentar(true)) throw ui::Abort();
    };

    qryProcMov = new db::RecordSet(
        core::database(), QStringLiteral("SELECT * FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta ORDER BY Data DESC"), this);
    qryProcMov->setObjectName(QStringLiteral("qryProcMov"));
    qryProcMov->setUpdateTable(QStringLiteral("Rirod_ProcMov"), {QStringLiteral("Ident")});
    qryProcMov->addField(QStringLiteral("Ident"), ColumnType::Integer).setAutoIncrement().setReadOnly();
    qryProcMov->addField(QStringLiteral("Data"), ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data"));
    qryProcMov->addLookupField(QStringLiteral("NomeAdvogado"), ColumnType::Text, QStringLiteral("Advogado"), [](const QVariant& c) {
                   return core::database().scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c"),
                                                  {{QStringLiteral("c"), c}});
               }).setDisplayLabel(QStringLiteral("Advogado"));
    qryProcMov->addLookupField(QStringLiteral("NomeMovimentacao"), ColumnType::Text, QStringLiteral("CodMov"), [](const QVariant& c) {
                   return core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"),
                                                  {{QStringLiteral("c"), c}});
               }).setDisplayLabel(QStringLiteral("Movimentação"));
    m_pastas = qryPastas;
    m_movs = qryProcMov;
    instalaGuardas();

    qryFichaMov = new db::RecordSet(
        core::database(),
        QStringLiteral("SELECT F.*, ADV.Nome AS NomeAdvogado, T.Descricao AS NomeServico, F.Solicitante AS NomeSolicitante "
                       "FROM Rirod_FichaT F LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = F.Advogado "
                       "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
                       "WHERE F.Mov = :mov AND F.Pasta = :pasta ORDER BY F.Data DESC"),
        this);
    qryFichaMov->setObjectName(QStringLiteral("qryFichaMov"));
    qryFichaMov->setReadOnly(true);
    qryFichaMov->addField(QStringLiteral("Numero"), ColumnType::Integer).setDisplayLabel(QStringLiteral("Número"));
    qryFichaMov->addField(QStringLiteral("NomeAdvogado"), ColumnType::Text).setDisplayLabel(QStringLiteral("Advogado"));
    qryFichaMov->addField(QStringLiteral("Data"), ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data"));
    qryFichaMov->addField(QStringLiteral("Tempo"), ColumnType::Text).setDisplayLabel(QStringLiteral("Tempo"));
    qryFichaMov->addField(QStringLiteral("NomeServico"), ColumnType::Text).setDisplayLabel(QStringLiteral("Serviço"));
    qryFichaMov->addField(QStringLiteral("Obs"), ColumnType::Text).setDisplayLabel(QStringLiteral("Descrição"));
    qryFichaMov->addField(QStringLiteral("NomeSolicitante"), ColumnType::Text).setDisplayLabel(QStringLiteral("Solicitante"));
    qryFichaMov->addCalculatedField(QStringLiteral("TipoFicha"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
                   return r.value(QStringLiteral("TipoF")).toInt() != 0 ? QStringLiteral("Tarefa") : QStringLiteral("Ficha Tempo");
               }).setDisplayLabel(QStringLiteral("Tipo"));
    TPrazoMov = folders::ListaPrazos(this, "TPrazoMov", true);
    TPrazoPasta = folders::ListaPrazos(this, "TPrazoPasta", false);
    defineListas();

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    pgcPasta = new QTabWidget(this);
    pgcPasta->setObjectName(QStringLiteral("pgcPasta"));
    tbsPesquisa = new PainelPesquisaConsultivo(kTagFiltro, kTagDatas);
    pgcPasta->addTab(tbsPesquisa, QStringLiteral("Pesquisa"));
    cbStatus = tbsPesquisa->cbStatus;
    edtNumeroPasta = tbsPesquisa->edtNumeroPasta;
    edtClientePes = tbsPesquisa->edtClientePes;
    edtSetorPes = tbsPesquisa->edtSetorPes;
    ui::conecta(tbsPesquisa->btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(tbsPesquisa->btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    tbsPasta = new QWidget;
    tbsPasta->setObjectName(QStringLiteral("tbsPasta"));
    montaDados(tbsPasta);
    pgcPasta->addTab(tbsPasta, QStringLiteral("Dados"));
    tbsPrazosPasta = new QWidget;
    tbsPrazosPasta->setObjectName(QStringLiteral("tbsPrazosPasta"));
    montaPrazosPasta(tbsPrazosPasta);
    pgcPasta->addTab(tbsPrazosPasta, QStringLiteral("Prazos de Pasta"));
    topo->addWidget(pgcPasta, 1);

    criaPainelBotoes();
    topo->addWidget(pnlBotoesPasta);
    principal->addLayout(topo, 4);

    dxDBTreeList1 = grade(this, "dxDBTreeList1", qryPastas,
                          {QStringLiteral("Codigo_Comp"), QStringLiteral("NomeCliente"), QStringLiteral("Descricao"),
                           QStringLiteral("NumPrc1")});
    principal->addWidget(dxDBTreeList1, 1);

    ui::conecta(dxDBTreeList1, &QTableView::clicked, this, [this](const QModelIndex&) { AtualizaListasPasta(); });
    connect(qryPastas, &db::RecordSet::stateChanged, this, [this] {
        ajustaControles();
        ajustaControlesMov();
    });
    connect(qryPastas, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { aoMudarPasta(); }); });
    connect(qryPastas, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { aoMudarPasta(); }); });
    connect(qryProcMov, &db::RecordSet::stateChanged, this, [this] { ajustaControlesMov(); });
    connect(qryProcMov, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { aoMudarMovimentacao(); }); });
    connect(qryProcMov, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { aoMudarMovimentacao(); }); });
    connect(qryProcMov, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name().compare(QLatin1String("CodMov"), Qt::CaseInsensitive) == 0) ui::executa(this, [this] { leDecisoes(); });
    });

    // The movement codes without a sector (the folder list is still empty).
    leCodigosMov(false);
    qryPastas->setSql(SqlPesquisaPastaConsultivo(db::SqlCondition(QStringLiteral("1 = 0"))));
    qryPastas->open();
    pgcPasta->setCurrentWidget(tbsPesquisa);
    if (core::RegraPerfilCliente())
        for (QLineEdit* e : {dbeCliente, dbeSetor, dbeContrato}) e->setReadOnly(true);
    ui_common::AplicaAjustes(this, m_instalacao, ajustesPastaConsultivo());
    ajustaControles();
    ajustaControlesMov();
    ui_common::ConfiguraComponentes(this);
    ui_common::AplicaRegrasTela(this);
}

TfrmPastaSimplificada_Consultivo::~TfrmPastaSimplificada_Consultivo()
{
    if (referenciaGlobal() == this) referenciaGlobal() = nullptr;
}

void TfrmPastaSimplificada_Consultivo::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    m_naoHaNumero = false;
    pgcMov->setCurrentIndex(0); // "Ficha Tempo"
}

void TfrmPastaSimplificada_Consultivo::closeEvent(QCloseEvent* e)
{
    qryProcMov->close();
    qryPastas->close();
    qryAdvogado->close();
    qryCodMov->close();
    if (referenciaGlobal() == this) referenciaGlobal() = nullptr;
    QWidget::closeEvent(e);
}

// --- lists ---

void TfrmPastaSimplificada_Consultivo::defineListas()
{
    const auto lista = [this](const char* nome, const QString& sql) {
        auto* rs = new db::RecordSet(core::database(), sql, this);
        rs->setObjectName(QString::fromLatin1(nome));
        rs->setReadOnly(true);
        return rs;
    };
    qryAdvogado = lista("qryAdvogado",
                        QStringLiteral("SELECT Codigo, Nome, Razao, Hora, Setor, Correspondente, Status FROM Rirod_Advogado ORDER BY Nome"));
    qryAdvogado->open();
    qryCodMov = lista("qryCodMov", QString());
    qryDecisao = lista("qryDecisao", QString());
    leDecisoes();
}

void TfrmPastaSimplificada_Consultivo::leCodigosMov(bool porVinculo)
{
    qryCodMov->close();
    qryCodMov->clearParams();
    if (porVinculo) {
        db::Database db = core::database();
        qryCodMov->setSql(SqlCodigosMovVinculados());
        qryCodMov->setParam(QStringLiteral("setor"), setorReferencia());
    } else {
        qryCodMov->setSql(QStringLiteral("SELECT Codigo, Descricao, Status, CM_Setor FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' "
                                         "AND (cm_setor = :setor OR cm_setor IS NULL OR cm_setor = '') ORDER BY Descricao"));
        qryCodMov->setParam(QStringLiteral("setor"), dbeSetor ? dbeSetor->text() : QString());
    }
    qryCodMov->open();
}

QString TfrmPastaSimplificada_Consultivo::setorReferencia() const
{
    db::Database db = core::database();
    const QString setor = qryPastas->isActive() && !qryPastas->isEmpty() ? texto(qryPastas->value(QStringLiteral("Setor"))) : QString();
    return SetorReferenciaMovimentacao(db, m_movSetorAdv, setor);
}

void TfrmPastaSimplificada_Consultivo::leDecisoes()
{
    db::Database db = core::database();
    db::Params p;
    const QString cod = qryProcMov && qryProcMov->isActive() && (!qryProcMov->isEmpty() || qryProcMov->isEditing())
                            ? texto(qryProcMov->value(QStringLiteral("CodMov")))
                            : QString();
    const QString sql = SqlDecisoesMovimentacao(db, cod, p);
    if (qryDecisao->isActive() && qryDecisao->sql() == sql && qryDecisao->param(QStringLiteral("codmov")) == p.value(QStringLiteral("codmov")))
        return;
    qryDecisao->close();
    qryDecisao->setSql(sql);
    qryDecisao->clearParams();
    for (auto it = p.begin(); it != p.end(); ++it) qryDecisao->setParam(it.key(), it.value());
    qryDecisao->open();
}

// --- opening ---

void TfrmPastaSimplificada_Consultivo::AbrePasta(const AberturaPastaConsultivo& a, bool existia)
{
    if (!(a.mantemFiltros && existia)) btnLimparClick();
    edtNumeroPasta->setText(a.pasta);
    btnProcurarClick();
    // The folder whose code is the one given, not merely the first that contains it.
    if (qryPastas->isActive() && !a.pasta.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), a.pasta);
    if (a.mostraDados) {
        pgcPasta->setCurrentWidget(tbsPasta);
        setProperty("tag", kIDFormConsultivo);
    }
    if (a.relePasta && qryPastas->isActive() && !qryPastas->isEmpty()) {
        qryPastas->refresh();
        qryPastas->locate(QStringLiteral("Codigo_Comp"), a.pasta);
    }
}

void TfrmPastaSimplificada_Consultivo::ProcuraPasta(const QString& pasta, bool mostraDados)
{
    AberturaPastaConsultivo a;
    a.pasta = pasta;
    a.mostraDados = mostraDados;
    ui::executa(this, [&] { AbrePasta(a, true); });
}

bool TfrmPastaSimplificada_Consultivo::IniciaCumprimentoPrazo(const ui_common::CumprimentoPrazoPasta& p, std::function<void(int)> aoFechar)
{
    bool iniciou = false;
    ui::executa(this, [&] {
        if (pastaAtual().isEmpty()) return;
        RefreshPasta();
        bbtInsereClick();
        if (qryProcMov->state() != DataSetState::Insert) return;
        qryProcMov->setValue(QStringLiteral("CodMov"), p.codMov.isEmpty() ? QVariant() : QVariant(p.codMov));
        qryProcMov->setValue(QStringLiteral("Descricao"), p.texto);
        qryProcMov->setValue(QStringLiteral("Advogado"), p.advogado.isEmpty() ? QVariant() : QVariant(p.advogado));
        m_prazoCumprir = p.prazo;
        m_aoFecharCumprimento = std::move(aoFechar);
        iniciou = true;
    });
    return iniciou;
}

// --- search ---

void TfrmPastaSimplificada_Consultivo::btnLimparClick()
{
    for (QWidget* w : findChildren<QWidget*>()) {
        const int tag = w->property("tag").toInt();
        if (!(tag == kTagFiltro || tag == 30 || (tag >= 500 && tag <= 999)) || !w->isEnabled()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(c->objectName() == QLatin1String("combotipo") ? 7 : -1);
        else if (auto* b = qobject_cast<QCheckBox*>(w)) b->setChecked(false);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->clear();
    }
}

void TfrmPastaSimplificada_Consultivo::btnProcurarClick()
{
    const FiltrosPastaConsultivo f = tbsPesquisa->filtros();
    const PesquisaPastaConsultivo p = CondicaoPesquisaPastaConsultivo(f);
    if (p.semFiltro &&
        !ui::confirm(QStringLiteral("Nenhum filtro informado. Todas as pastas serão selecionadas. Deseja continuar?")))
        return;
    m_suspendeRefresh = true;
    struct Retoma {
        bool& b;
        ~Retoma() { b = false; }
    } retoma{m_suspendeRefresh};
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryPastas->close();
    core::LimpaRegistraSemEditar();
    qryPastas->setSql(SqlPesquisaPastaConsultivo(p.condicao));
    qryPastas->clearParams();
    const db::Params params = p.condicao.params();
    for (auto it = params.begin(); it != params.end(); ++it) qryPastas->setParam(it.key(), it.value());
    qryPastas->open();
    qryPastas->first();
    m_suspendeRefresh = false;
    AtualizaListasPasta();
}

// --- moving between folders ---

void TfrmPastaSimplificada_Consultivo::aoMudarPasta()
{
    ajustaControles();
    if (m_suspendeRefresh) return;
    AtualizaListasPasta();
}

void TfrmPastaSimplificada_Consultivo::RefreshPasta()
{
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryProcMov->close();
    BtGedMov->setText(QStringLiteral("GED.( 0 )"));
    if (m_vinculoSetor) leCodigosMov(true);
    if (qryPastas->isActive() && !qryPastas->isEmpty()) {
        qryProcMov->setParam(QStringLiteral("pasta"), pastaAtual());
        qryProcMov->open();
    }
    BtGed->setText(QStringLiteral("GED ( 0 )"));
    if (!pastaAtual().isEmpty())
        BtGed->setText(QStringLiteral("GED ") + core::QtdDocsGEDTexto(0, pastaAtual(), QStringLiteral("Pastas")));
}

void TfrmPastaSimplificada_Consultivo::AtualizaListasPasta()
{
    if (!qryPastas->isEditing()) RefreshPasta();
    reabreListasMovimentacao();
    ajustaControles();
    ajustaControlesMov();
}

void TfrmPastaSimplificada_Consultivo::aoMudarMovimentacao()
{
    leDecisoes();
    if (qryPastas->isActive() && qryProcMov->isActive() && !qryProcMov->isEmpty()) {
        BtGedMov->setText(QStringLiteral("GED.") + core::QtdDocsGEDTexto(qryProcMov->value(QStringLiteral("Ident")).toInt(), pastaAtual(),
                                                                        QStringLiteral("Pastas")));
    }
    reabreListasMovimentacao();
}

void TfrmPastaSimplificada_Consultivo::reabreListasMovimentacao()
{
    const QString pasta = pastaAtual();
    const bool temMov = qryProcMov->isActive() && !qryProcMov->isEmpty();
    const QVariant mov = temMov ? qryProcMov->value(QStringLiteral("Ident")) : QVariant();
    qryFichaMov->close();
    TPrazoMov->close();
    TPrazoPasta->close();
    if (temMov && !mov.isNull()) {
        qryFichaMov->setParam(QStringLiteral("mov"), mov);
        qryFichaMov->setParam(QStringLiteral("pasta"), pasta);
        qryFichaMov->open();
    }
    if (!pasta.isEmpty() && temMov && !mov.isNull()) {
        TPrazoMov->setParam(QStringLiteral("pasta"), pasta);
        TPrazoMov->setParam(QStringLiteral("mov"), mov);
        TPrazoMov->open();
    }
    if (!pasta.isEmpty()) {
        TPrazoPasta->setParam(QStringLiteral("pasta"), pasta);
        TPrazoPasta->open();
    }
}

// --- controls ---

void TfrmPastaSimplificada_Consultivo::ajustaControles()
{
    const bool ativa = qryPastas->isActive();
    const bool editando = qryPastas->isEditing();
    const bool inserindo = qryPastas->state() == DataSetState::Insert;
    const bool vazia = !ativa || (qryPastas->isEmpty() && !editando);
    BtGed->setEnabled(ativa && !editando);
    BTcancel->setEnabled(editando);
    BTgrava->setEnabled(editando);
    BtInsere->setEnabled(!editando);
    Btapaga->setEnabled(!editando);
    dxDBTreeList1->setEnabled(!editando);
    gbMovimentacoes->setVisible(!inserindo);
    pgcMov->setVisible(!inserindo);
    const bool chaveEditavel = inserindo || vazia;
    for (QLineEdit* e : {dbeCliente, edtCodigo, edtNumero}) e->setReadOnly(!chaveEditavel);
    btnCliente->setVisible(chaveEditavel);
    if (core::RegraPerfilCliente())
        for (QLineEdit* e : {dbeCliente, dbeSetor, dbeContrato}) e->setReadOnly(true);
}

void TfrmPastaSimplificada_Consultivo::ajustaControlesMov()
{
    const bool pastas = qryPastas->isActive() && !qryPastas->isEmpty() && !qryPastas->isEditing();
    const bool editando = qryProcMov->isEditing();
    const bool ativa = qryProcMov->isActive();
    gbMovimentacoes->setEnabled(pastas);
    BtGedMov->setEnabled(pastas && ativa && !editando);
    bbtGravar->setEnabled(pastas && editando);
    bbtCancelar->setEnabled(pastas && editando);
    bbtInsere->setEnabled(pastas && ativa && !editando);
    bbtApagar->setEnabled(pastas && ativa && !editando);
    pnlBotoesPasta->setVisible(!editando);
    dxDBTreeList1->setEnabled(!editando && !qryPastas->isEditing());
}

// --- folder ---

void TfrmPastaSimplificada_Consultivo::BtInsereClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    if (pastaAtual().isEmpty()) m_naoHaNumero = true;
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryPastas->append();
    DefaultsNovaPasta(*qryPastas);
    qryPastas->setValue(QStringLiteral("IDForm"), kIDFormConsultivo);
    pgcPasta->setCurrentWidget(tbsPasta);
    dbeCliente->setFocus();
}

void TfrmPastaSimplificada_Consultivo::dbeClienteExit()
{
    if (!qryPastas->isActive()) return;
    const bool inserindo = qryPastas->state() == DataSetState::Insert;
    const bool siglaCentro = core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro"));
    if (inserindo && !texto(qryPastas->value(QStringLiteral("Cliente"))).trimmed().isEmpty() && !siglaCentro) NumeraPasta();
    if (inserindo && edtNumeroPasta->text().isEmpty() && !texto(qryPastas->value(QStringLiteral("Codigo_Comp"))).isEmpty())
        edtNumeroPasta->setText(texto(qryPastas->value(QStringLiteral("Codigo_Comp"))));
    SugereResponsavel();
}

void TfrmPastaSimplificada_Consultivo::SugereResponsavel()
{
    if (qryPastas->state() != DataSetState::Insert || !dblResponsavel->isVisibleTo(this)) return;
    const QString cliente = texto(qryPastas->value(QStringLiteral("Cliente")));
    const QString setor = texto(qryPastas->value(QStringLiteral("Setor")));
    if (cliente.isEmpty() || setor.isEmpty() || !texto(qryPastas->value(QStringLiteral("Advogado"))).isEmpty()) return;
    qryPastas->setValue(QStringLiteral("Advogado"), folders::BuscaAdvogadoClienteSetor(cliente, setor));
}

void TfrmPastaSimplificada_Consultivo::dbeSetorExit()
{
    // Browsing: nothing changes (the classification is cleared only while
    // the folder is being edited or inserted).
    if (!qryPastas->isEditing()) return;
    if (qryPastas->state() == DataSetState::Insert && core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro")) &&
        !texto(qryPastas->value(QStringLiteral("Cliente"))).trimmed().isEmpty() &&
        !texto(qryPastas->value(QStringLiteral("Setor"))).trimmed().isEmpty())
        NumeraPasta();
    qryPastas->setValue(QStringLiteral("P_ID_CLP_ID"), QVariant());
}

bool TfrmPastaSimplificada_Consultivo::NumeraPasta()
{
    const bool siglaCentro = core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro"));
    if (siglaCentro && texto(qryPastas->value(QStringLiteral("Setor"))).trimmed().isEmpty()) {
        ui::warning(QStringLiteral("É utilizado o Setor na numeração de pasta. Informe-o antes de prosseguir!"));
        return false;
    }
    return NumeraPastaRegistro(*qryPastas, siglaCentro);
}

bool TfrmPastaSimplificada_Consultivo::gravaPasta()
{
    db::RecordSet& p = *qryPastas;
    if (!p.isEditing()) return false;
    const bool nova = p.state() == DataSetState::Insert;
    if (nova && texto(p.value(QStringLiteral("Codigo"))).isEmpty() && texto(p.value(QStringLiteral("Numero"))).isEmpty() && !NumeraPasta())
        return false;
    // 1 - 2
    if (nova)
        p.setValue(QStringLiteral("Codigo_Comp"),
                   texto(p.value(QStringLiteral("Codigo"))) + QLatin1Char('-') + texto(p.value(QStringLiteral("Numero"))));
    const QString codigo = texto(p.value(QStringLiteral("Codigo_Comp")));
    if (!core::PodeMovimentarPasta(codigo, true)) return false;
    // 5 (before the audit rows of the checks)
    if (!ui_common::VerificaCamposObrigatorios(this, qryPastas, QStringLiteral("Pastas"))) return false;
    // 3, 4, 6
    if (!VerificaGravacaoPastaSimplificada(p, m_codigoLembrado, false)) return false;
    // 7
    if (nova && m_naoHaNumero) edtNumeroPasta->setText(codigo);
    m_naoHaNumero = false;
    p.setValue(QStringLiteral("IDForm"), kIDFormConsultivo);
    db::Database db = p.database();
    const bool siglaCentro = core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro"));
    const auto numera = [&](QString& cod, QString& numero) { return NumeraPastaMascaraRegistro(db, p, cod, numero, siglaCentro); };
    m_suspendeRefresh = true;
    const bool gravou = GravaPastaRegistro(p, m_codigoLembrado, this, numera);
    m_suspendeRefresh = false;
    if (!gravou) return false;
    aposGravarPasta();
    return true;
}

void TfrmPastaSimplificada_Consultivo::aposGravarPasta()
{
    const QString codigo = m_codigoLembrado;
    m_codigoLembrado.clear();
    m_suspendeRefresh = true;
    qryPastas->refresh();
    if (!codigo.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), codigo);
    m_suspendeRefresh = false;
    if (qryPastas->isEmpty()) btnProcurarClick();
    if (!codigo.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), codigo);
    AtualizaListasPasta();
}

void TfrmPastaSimplificada_Consultivo::BTgravaClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    gravaPasta();
}

void TfrmPastaSimplificada_Consultivo::BTcancelClick()
{
    if (!qryPastas->isEditing()) return;
    cancelaPasta();
    m_naoHaNumero = false;
    AtualizaListasPasta();
}

void TfrmPastaSimplificada_Consultivo::BtOkClick() { okPasta([this] { return gravaPasta(); }); }

void TfrmPastaSimplificada_Consultivo::BtapagaClick()
{
    if (qryPastas->isEditing()) return;
    const QString unidade = qryPastas->isActive() && !qryPastas->isEmpty() ? texto(qryPastas->value(QStringLiteral("Unidade"))) : QString();
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) return;
    if (!qryPastas->isActive() || qryPastas->isEmpty()) return;
    const bool permiteComRegistro = core::datamGer().LeParametroLogico(QStringLiteral("PermiteExcluirPastaComRegistro"));
    if (!permiteComRegistro) {
        auto* dados = core::service<core::DadosPastas>();
        if (!dados) {
            ui::information(core::notAvailableMessage());
            return;
        }
        QString motivos;
        if (!dados->VerificaDependenciasPasta(pastaAtual(), motivos)) {
            ui::warning(QStringLiteral("Não foi permitido excluir a pasta devido as seguintes restrições : ") + QLatin1Char('\r') + motivos);
            return;
        }
    }
    if (!podeMovimentar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaApagar))) return;
    if (!ui::confirm(QStringLiteral("Deseja apagar este registro? Esta operação vai apagar também todos os registros associados a "
                                    "este! Confirma?")))
        return;
    if (!ui::confirm(QStringLiteral("*** ATENÇÃO ***") + QLatin1Char('\r') +
                         QStringLiteral("Tem certeza que deseja apagar TODA A PASTA? Ela não poderá ser recuperada."),
                     {}, ui::PromptKind::Warning))
        return;
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryProcMov->close();
    if (!ApagaPastaSimplificada(*qryPastas)) return;
    if (permiteComRegistro)
        ui::information(QStringLiteral("Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos por segurança. "
                                       "Se desejar, apague-os manualmente."));
    btnProcurarClick();
}

void TfrmPastaSimplificada_Consultivo::btnSegurancaClick()
{
    if (!qryPastas->isActive() || qryPastas->isEmpty()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::SegurancaRegistroPasta))) return;
    ui_common::AbreSeguranca(QStringLiteral("Rirod_Pastas"), QStringLiteral("Codigo_Comp"), pastaAtual(), QStringLiteral("Pastas"),
                             texto(qryPastas->value(QStringLiteral("Descricao"))), this);
    core::LimpaRegistraSemEditar();
}

void TfrmPastaSimplificada_Consultivo::btnFatMinimoClick()
{
    if (!qryPastas->isActive() || qryPastas->isEmpty()) return;
    ui_common::TelaFatMinimoPastas* fatMinimo = nullptr;
    QWidget* tela = ui_common::createScreenWith(QStringLiteral("TfrmFatMinimoPastas"), this, fatMinimo);
    if (!tela) return;
    fatMinimo->inicia(qryPastas->value(QStringLiteral("id_pasta")).toInt(), pastaAtual());
    ui_common::DesabilitaMinimizar(tela);
    ui_common::showModal(tela);
}

// --- registration ---

void registraTelaPastaConsultivo()
{
    ui_common::registerScreen(QStringLiteral("TfrmPastaSimplificada_Consultivo"),
                              [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
                                  const auto abertura = LeEntradaConsultivo(r.entry);
                                  TfrmPastaSimplificada_Consultivo* aberta = TfrmPastaSimplificada_Consultivo::instancia();
                                  if (abertura && abertura->recusaSeAberta && aberta) {
                                      ui::information(s("Por favor, encerre a operação com a tela de Pastas (Consultivo) e tente novamente."));
                                      return nullptr;
                                  }
                                  auto* tela = aberta && !(abertura && abertura->novaInstancia) ? aberta
                                                                                                 : new TfrmPastaSimplificada_Consultivo(parent);
                                  if (abertura) ui::executa(tela, [&] { tela->AbrePasta(*abertura, tela == aberta); });
                                  return tela;
                              });
}

} // namespace lavrix::folders_quick
