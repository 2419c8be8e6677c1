#include "agenda/screens/tform_agenda.h"

#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/listaspainel.h"
#include "ui_common/grids/gridtexts.h"
#include "ui_common/listarestrita.h"
#include "agenda/screens/tfrm_agenda_copia_advogado_add.h"
#include "agenda/screens/controlesagenda.h"
#include "agenda/screens/painelcopiasprazo.h"
#include "agenda/screens/painelhistoricoprazo.h"
#include "agenda/screens/painelpesquisaagenda.h"
#include "agenda/screens/tform_liberaagenda.h"
#include "agenda/screens/tfrm_lanc_movimentacao.h"
#include "core/routines/processos.h"
#include "core/services/novamovimentacao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/telapastaconsultivo.h"
#include "core/audit/audit.h"
#include "core/routines/datas.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/data/prazostore.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/rules/listagemagenda.h"
#include "agenda/rules/servicosprazo.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/localsettings.h"
#include "core/routines/safesave.h"
#include "core/routines/log.h"
#include "core/routines/personalizatela.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/services/regrasperfil.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/janelastexto.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacalcagenda.h"
#include "ui_common/search/pesquisas.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QDialog>
#include <QStyleOption>
#include <QStyle>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::agenda {

using ui_common::ListaRestrita;

namespace {

using ::lavrix::text::s;

TForm_Agenda* g_instancia = nullptr;
bool g_pastaEditavel = true;


// The controls the agenda's pages build alike.
using namespace controles;

// The listing grid's client-side row filter.
class FiltroLinhas : public QSortFilterProxyModel {
public:
    FiltroLinhas(db::RecordSet* rs, std::function<bool(int)> visivel, QObject* parent)
        : QSortFilterProxyModel(parent), m_rs(rs), m_visivel(std::move(visivel))
    {
    }
    void refaz() { invalidateRowsFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        try {
            return m_visivel(row);
        } catch (const std::exception&) {
            return true;
        }
    }

private:
    db::RecordSet* m_rs;
    std::function<bool(int)> m_visivel;
};

// The listing's cell colours over the shared painter: the focused row and
// the selection keep the shared look. The observation and folder columns
// carry a small "..." button at their right edge.
class PintorAgenda : public ui_common::GridCellPainter {
public:
    PintorAgenda(ui_common::Grid* grid, std::function<CoresCelula(const QModelIndex&)> cores,
                 std::function<void(const QString& campo)> botao)
        : GridCellPainter(grid), m_grid(grid), m_cores(std::move(cores)),
          m_botoes(grid, {QStringLiteral("Obs"), QStringLiteral("ObsSemEspaco"), QStringLiteral("Pasta")}, std::move(botao))
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        pintaCelula(painter, option, index);
        m_botoes.paint(painter, option, index);
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        return m_botoes.editorEvent(event, option, index) || GridCellPainter::editorEvent(event, model, option, index);
    }

private:
    void pintaCelula(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const QModelIndex atual = m_grid->currentIndex();
        const bool focada = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
        if (focada || (option.state & QStyle::State_Selected) || m_grid->gridModel()->isGroup(index)) {
            GridCellPainter::paint(painter, option, index);
            return;
        }
        const CoresCelula c = m_cores(index);
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        if (c.fundo.isValid()) painter->fillRect(opt.rect, c.fundo);
        opt.backgroundBrush = Qt::NoBrush;
        if (c.texto.isValid()) opt.palette.setColor(QPalette::Text, c.texto);
        opt.font.setBold(c.negrito);
        const QWidget* w = opt.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    }

    ui_common::Grid* m_grid;
    std::function<CoresCelula(const QModelIndex&)> m_cores;
    ui_common::CellButtons m_botoes;
};

} // namespace

bool LeBooleanoLocal(const QString& valor)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    return ok && n != 0;
}

TForm_Agenda* TForm_Agenda::instancia() { return g_instancia; }
bool TForm_Agenda::pastaEditavel() { return g_pastaEditavel; }

TForm_Agenda::TForm_Agenda(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Agenda"));
    setWindowTitle(s("Agendamentos"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_instancia = this;
    // Inside a series the missing copies are told and the copy dialog opened
    // for the run's key; the save goes on.
    m_avisosGravacao = new AvisosGravacao(this);
    connect(m_avisosGravacao, &AvisosGravacao::copiasPedidas, this, [this](const QString& texto, const QString& chave) {
        ui::warning(texto);
        TFrm_Agenda_Copia_Advogado_Add dialogo(chave, chaveTexto(DBLookupComboBox7), window());
        dialogo.exec();
    });
    montaListagem();
    montaTela();
    FormCreate();
    ui_common::AplicaRegrasTela(this);
}

TForm_Agenda::~TForm_Agenda()
{
    if (g_instancia == this) g_instancia = nullptr;
}

bool TForm_Agenda::parametro(const char* nome) const { return core::datamGer().LeParametroLogico(s(nome)); }
QString TForm_Agenda::instalacao() const { return core::datamGer().instalacao(); }

// --- record panel ---

namespace {

constexpr int PapelStatusCodMov = Qt::UserRole + 3;
constexpr int PapelSetorCodMov = Qt::UserRole + 4;
constexpr int PapelSomentePastas = Qt::UserRole + 5;
constexpr int PapelProtocolo = Qt::UserRole + 6;
constexpr int PapelSetorAdv = Qt::UserRole + 7;
constexpr int PapelUnidadeAdv = Qt::UserRole + 8;

const char* const kFormatoDataHora = "dd/MM/yyyy hh:mm:ss";

QString textoDataHora(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    QDateTime d = v.toDateTime();
    if (!d.isValid()) d = QDateTime::fromString(v.toString(), Qt::ISODate);
    return d.isValid() ? d.toString(QString::fromLatin1(kFormatoDataHora)) : v.toString();
}

QVariant dataHoraDoTexto(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return {};
    const std::optional<QDateTime> d = core::TextoParaDataHora(texto);
    return d ? QVariant(*d) : QVariant();
}

void selecionaChave(QComboBox* c, const QVariant& chave)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(chave.isNull() || chave.toString().isEmpty() ? -1 : c->findData(chave.toString()));
}

// The columns the panel's record set holds.
const char* const kCamposPainel[] = {"Pasta", "Data", "Data_Prazo", "prazo_fatal", "Advogado_or", "Advogado", "CodMov", "Unidade"};

// A record-panel control bound to a field of the panel's record set: it
// shows the field (dates as "dd/mm/yyyy hh:mm:ss", lists by their key); the
// panel reads the controls back when the entry is saved.
class LigacaoPainel : public db::FieldLink {
public:
    LigacaoPainel(QWidget* w, db::RecordSet* rs, const QString& campo) : db::FieldLink(w, rs, campo) {}

protected:
    void show(const QVariant& v, const db::Field* f) override
    {
        if (auto* e = qobject_cast<QLineEdit*>(widget())) {
            const bool data = f && f->type() == db::ColumnType::DateTime;
            e->setText(data ? textoDataHora(v) : v.toString());
        } else if (auto* c = qobject_cast<QComboBox*>(widget())) {
            selecionaChave(c, v);
        }
    }
};

} // namespace

QWidget* TForm_Agenda::montaRegistro()
{
    auto* painel = new QGroupBox;
    painel->setObjectName(s("PanelRegistro"));
    // The data area (locked for protocol tasks) above the panel's buttons.
    auto* raizPainel = new QVBoxLayout(painel);
    raizPainel->setContentsMargins(0, 0, 0, 0);
    raizPainel->setSpacing(2);
    PanelDadosPrazo = new QWidget;
    PanelDadosPrazo->setObjectName(s("PanelDadosPrazo"));
    raizPainel->addWidget(PanelDadosPrazo);
    auto* g = new QGridLayout(PanelDadosPrazo);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    const auto rotulo = [&](const QString& texto, QWidget* campo, const QString& nome = {}) {
        auto* l = new QLabel(texto);
        if (!nome.isEmpty()) l->setObjectName(nome);
        l->setBuddy(campo);
        return l;
    };
    // Mandatory fields in the mandatory colour, which the form's check reads.
    const auto verde = [](QWidget* w) {
        ui_common::pintaControle(w, ui_common::corObrigatoria());
        if (qobject_cast<QComboBox*>(w)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Button, ui_common::corObrigatoria());
            w->setPalette(p);
        }
    };
    DBEdit1 = edit(s("DBEdit1"));
    SB_LocalizaPasta = new QToolButton;
    SB_LocalizaPasta->setObjectName(s("SB_LocalizaPasta"));
    SB_LocalizaPasta->setText(s("P"));
    SB_LocalizaPasta->setToolTip(s("Localizar pasta"));
    auto* abrePasta = new QToolButton;
    abrePasta->setObjectName(s("SpeedButton4"));
    abrePasta->setText(s("A"));
    abrePasta->setToolTip(s("Abre Pasta"));
    DBEdit2 = edit(s("DBEdit2"));
    DBEdit2->setValidator(new QIntValidator(0, 2147483647, DBEdit2));
    DBEdit3 = edit(s("DBEdit3"));
    DBEdit3->setMinimumWidth(150);
    verde(DBEdit3);
    DBLookupComboBox1 = listaRestrita(s("DBLookupComboBox1"));
    verde(DBLookupComboBox1);
    DBLookupComboBox7 = listaRestrita(s("DBLookupComboBox7"));
    verde(DBLookupComboBox7);
    SB_Advogado_Copia = new QToolButton;
    SB_Advogado_Copia->setObjectName(s("SB_Advogado_Copia"));
    SB_Advogado_Copia->setText(s("Advogado em cópia"));
    DBLookupComboBox5 = listaRestrita(s("DBLookupComboBox5"));
    verde(DBLookupComboBox5);
    DBLookupComboBox6 = listaRestrita(s("DBLookupComboBox6"));
    DBComboBox1 = new QComboBox;
    DBComboBox1->setObjectName(s("DBComboBox1"));
    for (int i = 0; i <= 10; ++i) DBComboBox1->addItem(QString::number(i), i);
    DBEdit4 = edit(s("DBEdit4"));
    verde(DBEdit4);
    SB_Calculadora = new QToolButton;
    SB_Calculadora->setObjectName(s("SB_Calculadora"));
    SB_Calculadora->setText(s("..."));
    SB_Calculadora->setToolTip(s("Calculadora de prazos"));
    DBEditAviso = new QSpinBox;
    DBEditAviso->setObjectName(s("DBEditAviso"));
    DBEditAviso->setRange(0, 9999);
    DBCheckBox1 = caixa(s("DBCheckBox1"), s("Confirmar Cumprimento"));
    DBRadioGroup1 = grupoRadios(s("DBRadioGroup1"), s("Status"), {s("Ativo"), s("Inativo"), s("Confirmar")}, 0, true);
    DBEdit5 = edit(s("DBEdit5"));
    DBEdit5->setEnabled(false);
    DBEdit6 = edit(s("DBEdit6"));
    Dtp_PrazoFatal = campoData(s("Dtp_PrazoFatal"));
    DBEdit7 = edit(s("DBEdit7"));
    DBEdit8 = edit(s("DBEdit8"));
    DBEdit8->setReadOnly(true);
    DBMemo1 = new QPlainTextEdit;
    DBMemo1->setObjectName(s("DBMemo1"));
    DBMemo1->setMaximumHeight(70);
    lblValor = rotulo(s("Valor"), DBEdit7, s("lblValor"));
    lblValor->setVisible(false);
    DBEdit7->setVisible(false);

    int r = 0;
    g->addWidget(rotulo(s("Pasta"), DBEdit1), r, 0);
    g->addWidget(linha({DBEdit1, SB_LocalizaPasta, abrePasta}), r, 1);
    g->addWidget(rotulo(s("Mov. Núm."), DBEdit2), r, 2);
    g->addWidget(DBEdit2, r, 3);
    g->addWidget(rotulo(s("Data"), DBEdit3), r, 4);
    g->addWidget(DBEdit3, r, 5);
    ++r;
    g->addWidget(rotulo(s("Inserido Por (dono)"), DBLookupComboBox1, s("lblInseridoPorRegistro")), r, 0);
    auto* localizaOr = new QToolButton;
    localizaOr->setObjectName(s("SB_LocalizaAdvOr"));
    localizaOr->setText(s("..."));
    localizaOr->setToolTip(s("Consultar"));
    auto* localizaPara = new QToolButton;
    localizaPara->setObjectName(s("SB_LocalizaAdvPara"));
    localizaPara->setText(s("..."));
    localizaPara->setToolTip(s("Consultar"));
    g->addWidget(linha({DBLookupComboBox1, localizaOr}), r, 1);
    g->addWidget(rotulo(s("Prazo Para"), DBLookupComboBox7), r, 2);
    g->addWidget(linha({DBLookupComboBox7, localizaPara, SB_Advogado_Copia}), r, 3, 1, 3);
    // The active-lawyer picker writes the chosen lawyer into the record.
    for (auto [botao, lista] : {std::pair{localizaOr, DBLookupComboBox1}, std::pair{localizaPara, DBLookupComboBox7}}) {
        QComboBox* destino = lista;
        ui::conecta(botao, &QToolButton::clicked, this, [this, destino] {
            const QString codigo = ui_common::escolheCodigo(s("IniciaAdvAtivo"), chaveTexto(destino));
            if (codigo.isEmpty() || codigo == chaveTexto(destino)) return;
            if (m_estado == Estado::Navegando && !entraEdicao()) return;
            selecionaChave(destino, codigo);
        });
    }
    ++r;
    g->addWidget(rotulo(s("Tipo de serviço/Movimentação"), DBLookupComboBox5), r, 0);
    g->addWidget(DBLookupComboBox5, r, 1);
    g->addWidget(rotulo(s("Unidade"), DBLookupComboBox6), r, 2);
    auto* limpaUnidade = new QToolButton;
    limpaUnidade->setObjectName(s("SB_LimpaUnidade"));
    limpaUnidade->setText(s("X"));
    limpaUnidade->setToolTip(s("Limpar"));
    ui::conecta(limpaUnidade, &QToolButton::clicked, this, [this] {
        if (chaveTexto(DBLookupComboBox6).isEmpty()) return;
        if (m_estado == Estado::Navegando && !entraEdicao()) return;
        selecionaChave(DBLookupComboBox6, QVariant());
    });
    g->addWidget(linha({DBLookupComboBox6, limpaUnidade}), r, 3);
    g->addWidget(rotulo(s("Prioridade"), DBComboBox1), r, 4);
    g->addWidget(DBComboBox1, r, 5);
    ++r;
    g->addWidget(rotulo(s("Prazo"), DBEdit4), r, 0);
    g->addWidget(linha({DBEdit4, SB_Calculadora}), r, 1);
    g->addWidget(rotulo(s("Avisar Antes (dias):"), DBEditAviso), r, 2);
    g->addWidget(DBEditAviso, r, 3);
    g->addWidget(DBCheckBox1, r, 4, 1, 2);
    ++r;
    g->addWidget(rotulo(s("Prazo Fatal"), DBEdit6), r, 0);
    g->addWidget(linha({DBEdit6, Dtp_PrazoFatal}), r, 1);
    g->addWidget(rotulo(s("Data Fechamento"), DBEdit5), r, 2);
    g->addWidget(DBEdit5, r, 3);
    g->addWidget(rotulo(s("Prazo remarcado"), DBEdit8), r, 4);
    g->addWidget(DBEdit8, r, 5);
    ++r;
    g->addWidget(DBRadioGroup1, r, 0, 1, 2);
    g->addWidget(lblValor, r, 2);
    g->addWidget(DBEdit7, r, 3);
    PanelTipoOS = new QWidget;
    PanelTipoOS->setObjectName(s("PanelTipoOS"));
    auto* tipoOS = new QHBoxLayout(PanelTipoOS);
    tipoOS->setContentsMargins(0, 0, 0, 0);
    tipoOS->addWidget(new QLabel(s("Tipo O.S :")));
    lblTipoOSValor = new QLabel;
    lblTipoOSValor->setObjectName(s("lblTipoOS"));
    tipoOS->addWidget(lblTipoOSValor, 1);
    PanelTipoOS->setVisible(false);
    g->addWidget(PanelTipoOS, r, 4, 1, 2);
    ++r;
    // A back-office order's strip: its sub-status, the requesting lawyer,
    // the order of the correspondent list and the correspondent's time.
    PanelBackOffice = new QWidget;
    PanelBackOffice->setObjectName(s("PanelBackOffice"));
    auto* bo = new QHBoxLayout(PanelBackOffice);
    bo->setContentsMargins(0, 0, 0, 0);
    bo->addWidget(new QLabel(s("Sub Status:")));
    lblSubStatusOS = new QLabel;
    lblSubStatusOS->setObjectName(s("lblSubStatusOS"));
    bo->addWidget(lblSubStatusOS);
    lblAdvSolicitante = new QLabel(s("Advogado Solicitante(O.S.) : "));
    lblAdvSolicitante->setObjectName(s("lblAdvSolicitante"));
    bo->addWidget(lblAdvSolicitante);
    bo->addWidget(new QLabel(s("Critério Ordenação")));
    cbCriterioOrdenacao = new QComboBox;
    cbCriterioOrdenacao->setObjectName(s("cbCriterioOrdenacao"));
    cbCriterioOrdenacao->addItems({s("Alfabética"), s("Menor Preço")});
    bo->addWidget(cbCriterioOrdenacao);
    const auto caixaPrazo = [bo](const char* nome, const char* titulo, QLabel*& valor) {
        auto* gb = new QGroupBox(s(titulo));
        gb->setObjectName(s(nome));
        auto* l = new QHBoxLayout(gb);
        l->setContentsMargins(4, 0, 4, 0);
        valor = new QLabel;
        l->addWidget(valor);
        bo->addWidget(gb);
        return gb;
    };
    gbPrazoAceitar = caixaPrazo("gbPrazoAceitar", " Prazo para correspondente aceitar Ordem de Serviço ", lblPrazoAceitar);
    gbPrazoCumprir = caixaPrazo("gbPrazoCumprir", " Prazo para correspondente cumprir Ordem de Serviço ", lblPrazoCumprir);
    bo->addStretch();
    PanelBackOffice->setVisible(false);
    g->addWidget(PanelBackOffice, r, 0, 1, 6);
    ++r;
    // The hearing links (their buttons come with the hearings) and the
    // folder's strategic flag.
    DBCheckBoxAudienciaVirtual = caixa(s("DBCheckBoxAudienciaVirtual"), s("Audiência virtual"));
    DBEditLinkAudiencia1 = edit(s("DBEditLinkAudiencia1"));
    DBEditLinkAudiencia2 = edit(s("DBEditLinkAudiencia2"));
    DBCheckBoxProcessoEstrategico = caixa(s("DBCheckBoxProcessoEstrategico"), s("Processo Estratégico"));
    DBCheckBoxProcessoEstrategico->setEnabled(false);
    g->addWidget(DBCheckBoxAudienciaVirtual, r, 0);
    g->addWidget(linha({new QLabel(s("Link para Audiência I")), DBEditLinkAudiencia1, botoesAudiencia(1)}), r, 1, 1, 2);
    g->addWidget(linha({new QLabel(s("Link para Audiência II")), DBEditLinkAudiencia2, botoesAudiencia(2)}), r, 3, 1, 2);
    g->addWidget(DBCheckBoxProcessoEstrategico, r, 5);
    for (QLineEdit* e : {DBEditLinkAudiencia1, DBEditLinkAudiencia2})
        connect(e, &QLineEdit::textEdited, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    connect(DBCheckBoxAudienciaVirtual, &QCheckBox::clicked, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    ++r;
    g->addWidget(DBMemo1, r, 0, 1, 6);
    ++r;
    auto* botoes = new QHBoxLayout;
    BtInsere = NovoBotaoAgenda(botoes, "BtInsere", "&Inserir", "Novo registro");
    BTgrava = NovoBotaoAgenda(botoes, "BTgrava", "&Gravar", "Grava Alterações");
    BtOk = NovoBotaoAgenda(botoes, "BtOk", "&OK", "Grava e Sai");
    BTcancel = NovoBotaoAgenda(botoes, "BTcancel", "&Cancelar", "Cancela Alterações");
    Btapaga = NovoBotaoAgenda(botoes, "Btapaga", "&Apagar", "Apaga Registro");
    botoes->addStretch();
    auto* expandeObs = NovoBotaoAgenda(botoes, "btnExpandirObservacao", "Expandir Observação", "Expandir Observação");
    lblPrazoProtocolo = new QLabel(s("Prazo permite protocolo"));
    lblPrazoProtocolo->setObjectName(s("lblPrazoProtocolo"));
    lblPrazoProtocolo->setStyleSheet(s("color: red; font-weight: bold;"));
    lblPrazoProtocolo->setVisible(false);
    botoes->insertWidget(botoes->count() - 1, lblPrazoProtocolo);
    g->setContentsMargins(6, 4, 6, 0);
    raizPainel->addLayout(botoes);
    botoes->setContentsMargins(6, 0, 6, 4);
    ui::conecta(expandeObs, &QPushButton::clicked, this, [this] {
        if (!DBMemo1->toPlainText().trimmed().isEmpty()) ui_common::MostraTexto(DBMemo1->toPlainText(), s("Observação da Agenda"), this);
    });

    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 1);

    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { BtInsereClick(); });
    ui::conecta(BTgrava, &QPushButton::clicked, this, [this] { BTgravaClick(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] { BTcancelClick(); });
    ui::conecta(Btapaga, &QPushButton::clicked, this, [this] { BtapagaClick(); });
    ui::conecta(SB_Advogado_Copia, &QToolButton::clicked, this, [this] { SB_Advogado_CopiaClick(); });
    ui::conecta(abrePasta, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::conecta(SB_Calculadora, &QToolButton::clicked, this, [this] { CalculadoraClick(); });
    ui::conecta(SB_LocalizaPasta, &QToolButton::clicked, this, [this] {
        const QString pasta = ui_common::escolheCodigo(s("IniciaPasta"), QString(), QString());
        if (pasta.isEmpty() || !entraEdicao()) return;
        DBEdit1->setText(pasta);
    });
    // Any change in browse puts the record into edit.
    for (QLineEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit7})
        connect(e, &QLineEdit::textEdited, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox7, DBLookupComboBox5, DBLookupComboBox6, DBComboBox1})
        connect(c, &QComboBox::activated, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    connect(DBEditAviso, &QSpinBox::valueChanged, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    connect(DBCheckBox1, &QCheckBox::clicked, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    for (QRadioButton* rb : DBRadioGroup1->findChildren<QRadioButton*>())
        connect(rb, &QRadioButton::clicked, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] { ui::executa(this, [this] { campoAlterado(); }); });
    // The typed deadline is completed with today and the default hour.
    ui::conecta(DBEdit4, &QLineEdit::editingFinished, this, [this] {
        if (DBEdit4->text().trimmed().isEmpty() || m_mostrando) return;
        DBEdit4->setText(core::CompletaDataHora(DBEdit4->text(), core::DataHoraSegundo, m_horaPadrao));
    });
    connect(Dtp_PrazoFatal, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        ui::executa(this, [&] {
            if (m_mostrando) return;
            if (m_estado == Estado::Navegando && !entraEdicao()) return;
            DBEdit6->setText(QDateTime(d, QTime(0, 0)).toString(s(kFormatoDataHora)));
            DBEdit6->setFocus();
        });
    });
    // Leaving "Pasta" (and the hidden "Valor") validates the folder.
    for (QLineEdit* e : {DBEdit1, DBEdit7})
        ui::conecta(e, &QLineEdit::editingFinished, this, [this] {
            if (m_mostrando || m_estado == Estado::Navegando) return;
            DBEdit1Exit();
        });
    // The panel's controls show the fields of the panel's record set, the
    // one the mandatory-field check reads.
    m_registroRs = new db::RecordSet(this);
    m_registroRs->setObjectName(s("QrAgendaV"));
    for (const char* campo : kCamposPainel) {
        const QString nome = s(campo);
        const bool data = nome == QLatin1String("Data") || nome == QLatin1String("Data_Prazo") || nome == QLatin1String("prazo_fatal");
        m_registroRs->addField(nome, data ? db::ColumnType::DateTime : db::ColumnType::Text).setDisplayLabel(RotuloCampoPrazo(nome));
    }
    m_registroRs->open();
    const std::pair<QWidget*, const char*> ligacoes[] = {
        {DBEdit1, "Pasta"}, {DBEdit3, "Data"}, {DBEdit4, "Data_Prazo"}, {DBEdit6, "prazo_fatal"}, {DBLookupComboBox1, "Advogado_or"},
        {DBLookupComboBox7, "Advogado"}, {DBLookupComboBox5, "CodMov"}, {DBLookupComboBox6, "Unidade"}};
    for (const auto& [controle, campo] : ligacoes) new LigacaoPainel(controle, m_registroRs, s(campo));
    m_painelRegistro = painel;
    return painel;
}

// The folder validator checks the typed folder; a refused folder brings the
// focus back. The movement-code list goes back to the unlinked one.
void TForm_Agenda::DBEdit1Exit()
{
    const QString digitada = DBEdit1->text().trimmed();
    const bool chaveDono = digitada.startsWith(s("CRM:"), Qt::CaseInsensitive) || digitada.startsWith(s("PROP:"), Qt::CaseInsensitive) ||
                           digitada.startsWith(s("CONT:"), Qt::CaseInsensitive);
    if (!digitada.isEmpty() && !chaveDono) {
        ui_common::PedidoSeletor pedido;
        pedido.operacao = s("askPasta");
        pedido.atual = digitada;
        if (const std::optional<QString> pasta = ui_common::escolheCodigos(pedido)) {
            if (pasta->trimmed().isEmpty()) {
                DBEdit1->setFocus();
            } else if (pasta->trimmed() != digitada) {
                DBEdit1->setText(pasta->trimmed());
            }
        }
    }
    if (parametro("VinculoMovimentacaoSetor")) AtualizaCodMovPorSetor(QString());
}

// The account picker of the filter page.
void TForm_Agenda::btnPesqContaIdentClick() { m_pesquisa->procuraConta(); }

// The record panel's lists, from the opened lists of the agenda module.
void TForm_Agenda::carregaListasRegistro(TDM_Agenda* dm)
{
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox7}) {
        preencheAdvogados(c, dm->TAdvogado);
        db::RecordSet* rs = dm->TAdvogado;
        for (int i = 0; i < c->count() && rs->isActive(); ++i)
            if (rs->locate(s("Codigo"), c->itemData(i))) {
                c->setItemData(i, rs->value(s("Setor")).toString(), PapelSetorAdv);
                c->setItemData(i, rs->value(s("Unidade")).toString(), PapelUnidadeAdv);
            }
    }
    // "Inserido Por": active lawyers (or every one not blocked, by the installation) when the list opens.
    auto* inseridoPor = static_cast<ListaRestrita*>(DBLookupComboBox1);
    inseridoPor->setFiltro([this, inseridoPor](int i) {
        const QString status = inseridoPor->itemData(i, PapelStatus).toString();
        const bool oferecido =
            TemAjusteAgenda(instalacao(), DiferencaAgenda::AdvogadoNaoBloqueado) ? status != QLatin1String("Bloqueado")
                                                                                : status == QLatin1String("Ativo");
        return oferecido && core::PermitePerfilRegra(s("advogado"), inseridoPor->itemData(i).toString());
    });
    filtraPrazoPara();
    // Leaf movement codes: the unlinked list until a folder's sector asks for its own.
    m_setorListaCodMov.reset();
    carregaCodMov(QString());
    filtraCodMov();
    // Units: the active ones the user's profile allows, when the list opens.
    preencheItens(DBLookupComboBox6, ListaUnidades(core::database()));
    ui_common::restringeUnidadesAtivas(static_cast<ListaRestrita*>(DBLookupComboBox6));
    // The copy grid's lawyer choice.
    preencheAdvogados(m_painelCopias->listaAdvogados(), dm->TAdvogado_Copia);
    carregaAlvosAdvogados(dm);
}

// "Prazo Para" offers, when it opens, the lawyers the folder and the
// entry's kind allow.
void TForm_Agenda::filtraPrazoPara()
{
    auto* lista = static_cast<ListaRestrita*>(DBLookupComboBox7);
    lista->setFiltro([this, lista](int i) {
        FiltroPrazoPara f;
        f.instalacao = instalacao();
        f.regraPerfil = [](const QString& codigo) { return core::PermitePerfilRegra(s("advogado"), codigo); };
        f.ordemServico = m_registro.valor(s("Ag_EOS")).toInt() == 1;
        f.exibirSetorUnidade = parametro("ExibirAdvSetorCustoUnidade");
        f.listarSetor = m_pesquisa->listarAdvSetor();
        f.listarUnidade = m_pesquisa->listarAdvUnidade();
        const QString pasta = DBEdit1->text().trimmed();
        if (f.exibirSetorUnidade && (f.listarSetor || f.listarUnidade) && !pasta.isEmpty()) {
            if (const std::optional<LocalPasta> local = LocalDaPasta(core::database(), pasta)) {
                f.pastaEncontrada = true;
                f.setorPasta = local->setor;
                f.unidadePasta = local->unidade;
            }
        }
        AdvogadoLista a;
        a.codigo = lista->itemData(i).toString();
        a.status = lista->itemData(i, PapelStatus).toString();
        a.visivelAgenda = lista->itemData(i, PapelVisivelAgenda).toBool();
        a.setor = lista->itemData(i, PapelSetorAdv).toString();
        a.unidade = lista->itemData(i, PapelUnidadeAdv).toString();
        return AdvogadoOferecidoPrazoPara(a, f);
    });
}

// The movement codes offered when the list drops down: first the list of
// the folder's sector (when linked lists are on), then the filter.
void TForm_Agenda::filtraCodMov()
{
    auto* lista = static_cast<ListaRestrita*>(DBLookupComboBox5);
    lista->setPreparo([this] { AtualizaCodMovPorSetor(DBEdit1->text().trimmed()); });
    lista->setFiltro([this, lista](int i) {
        const bool vinculo = parametro("VinculoMovimentacaoSetor");
        QString setor;
        if (!vinculo) setor = SetorDaPasta(core::database(), DBEdit1->text());
        CodMovLista c;
        c.codigo = lista->itemData(i).toString();
        c.status = lista->itemData(i, PapelStatusCodMov).toString();
        c.setor = lista->itemData(i, PapelSetorCodMov).toString();
        c.somentePastas = lista->itemData(i, PapelSomentePastas).toBool();
        c.aptoProtocolo = lista->itemData(i, PapelProtocolo).toBool();
        return CodMovOferecido(c, vinculo, setor);
    });
}

void TForm_Agenda::AtualizaCodMovPorSetor(const QString& pasta)
{
    QString setor;
    if (parametro("VinculoMovimentacaoSetor") && !pasta.trimmed().isEmpty()) setor = SetorDaPasta(core::database(), pasta);
    carregaCodMov(setor);
}

// Loads the movement-code list for a sector (empty: the unlinked list),
// unless the open list is already that one.
void TForm_Agenda::carregaCodMov(const QString& setor)
{
    const ConsultaCodMov consulta = ConsultaListaCodMov(setor, m_perfilCodMov);
    if (m_setorListaCodMov && *m_setorListaCodMov == setor && m_sqlListaCodMov == consulta.sql) return;
    const QString atual = chaveTexto(DBLookupComboBox5);
    const QSignalBlocker b(DBLookupComboBox5);
    DBLookupComboBox5->clear();
    db::Query q = core::database().select(consulta.sql, consulta.params);
    while (q.next()) {
        DBLookupComboBox5->addItem(q.value(1).toString(), q.value(0).toString());
        const int i = DBLookupComboBox5->count() - 1;
        DBLookupComboBox5->setItemData(i, q.value(2).toString(), PapelStatusCodMov);
        DBLookupComboBox5->setItemData(i, q.value(3).toString(), PapelSetorCodMov);
        DBLookupComboBox5->setItemData(i, q.value(4).toInt() != 0, PapelSomentePastas);
        DBLookupComboBox5->setItemData(i, q.value(5).toInt() != 0, PapelProtocolo);
    }
    DBLookupComboBox5->setCurrentIndex(atual.isEmpty() ? -1 : DBLookupComboBox5->findData(atual));
    m_setorListaCodMov = setor;
    m_sqlListaCodMov = consulta.sql;
}

void TForm_Agenda::carregaRegistro(int ident)
{
    m_registro = RegistroPrazo();
    if (ident > 0) {
        m_registro.valores = PrazoStore(core::database()).leColunas(ident);
        if (!m_registro.valores.isEmpty()) {
            m_registro.ident = ident;
            m_registro.anteriores = m_registro.valores;
        }
    }
    mostraRegistro();
}

void TForm_Agenda::mostraRegistro()
{
    m_mostrando = true;
    const RegistroPrazo& r = m_registro;
    espelhaRegistro();
    DBEdit2->setText(r.valor(s("Mov")).isNull() ? QString() : r.texto(s("Mov")));
    DBEdit5->setText(textoDataHora(r.valor(s("Data_Fech"))));
    DBEdit7->setText(r.texto(s("valor_agenda")));
    DBEdit8->setText(r.valor(s("prazo_remarcado")).toInt() != 0 ? s("Sim") : s("Não"));
    {
        const QSignalBlocker b(DBComboBox1);
        DBComboBox1->setCurrentIndex(r.valor(s("Ag_Prioridade")).isNull() ? -1 : r.valor(s("Ag_Prioridade")).toInt());
    }
    {
        const QSignalBlocker b(DBEditAviso);
        DBEditAviso->setValue(r.valor(s("Aviso_dias")).toInt());
    }
    DBCheckBox1->setChecked(r.valor(s("Prazo_Interm")).toInt() != 0);
    DBCheckBoxAudienciaVirtual->setChecked(r.valor(s("AudienciaVirtual")).toInt() != 0);
    DBEditLinkAudiencia1->setText(r.texto(s("LinkAudiencia1")));
    DBEditLinkAudiencia2->setText(r.texto(s("LinkAudiencia2")));
    marcaRadio(DBRadioGroup1, r.valor(s("Status")).toInt());
    {
        const QSignalBlocker b(DBMemo1);
        DBMemo1->setPlainText(r.texto(s("Obs")));
    }
    m_painelCopias->setLegenda(s("Prazo para ") + DBLookupComboBox7->currentText() + s(", com cópia para:"));
    m_mostrando = false;
}

// The panel's values into the record.
void TForm_Agenda::leCampos()
{
    RegistroPrazo& r = m_registro;
    r.define(s("Pasta"), DBEdit1->text().trimmed());
    r.define(s("Mov"), DBEdit2->text().trimmed().isEmpty() ? QVariant() : QVariant(DBEdit2->text().toInt()));
    r.define(s("Data"), dataHoraDoTexto(DBEdit3->text()));
    r.define(s("Data_Prazo"), dataHoraDoTexto(DBEdit4->text()));
    r.define(s("prazo_fatal"), dataHoraDoTexto(DBEdit6->text()));
    r.define(s("Advogado_or"), chave(DBLookupComboBox1));
    r.define(s("Advogado"), chave(DBLookupComboBox7));
    // A code the open list does not hold stays as the entry has it.
    if (DBLookupComboBox5->currentIndex() >= 0 || r.valor(s("CodMov")).toString().isEmpty()) r.define(s("CodMov"), chave(DBLookupComboBox5));
    r.define(s("Unidade"), chave(DBLookupComboBox6));
    r.define(s("Ag_Prioridade"), DBComboBox1->currentIndex() < 0 ? QVariant() : QVariant(DBComboBox1->currentIndex()));
    r.define(s("Aviso_dias"), DBEditAviso->value());
    r.define(s("Prazo_Interm"), DBCheckBox1->isChecked() ? 1 : 0);
    r.define(s("AudienciaVirtual"), DBCheckBoxAudienciaVirtual->isChecked() ? 1 : 0);
    for (auto [coluna, campo] : {std::pair{"LinkAudiencia1", DBEditLinkAudiencia1}, std::pair{"LinkAudiencia2", DBEditLinkAudiencia2}})
        r.define(s(coluna), campo->text().trimmed().isEmpty() ? QVariant() : QVariant(campo->text().trimmed()));
    r.define(s("Status"), std::max(0, radioMarcado(DBRadioGroup1)));
    r.define(s("Obs"), DBMemo1->toPlainText());
    if (!DBEdit7->text().trimmed().isEmpty()) r.define(s("valor_agenda"), DBEdit7->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    espelhaRegistro();
}

// The entry into the panel's record set (one row), whose bound controls
// then show it.
void TForm_Agenda::espelhaRegistro()
{
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    QVariantList valores;
    for (const char* campo : kCamposPainel) valores << m_registro.valor(s(campo));
    m_registroRs->emptyDataSet();
    m_registroRs->appendRecord(valores);
}

void TForm_Agenda::campoAlterado()
{
    if (m_mostrando || m_estado != Estado::Navegando) return;
    if (m_registro.ident <= 0 || !entraEdicao()) mostraRegistro();
}

// The edit checks; then the copy key is cleared and "Alterar" audited.
bool TForm_Agenda::entraEdicao()
{
    if (m_estado != Estado::Navegando) return true;
    if (m_registro.ident <= 0) return false;
    const bool p7 = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaOutroSetorMervot), false);
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SomenteSetorUnidade) && !p7 && !m_novaRegraPrazos) {
        const QString setor = SetorDaPasta(core::database(), m_registro.texto(s("Pasta")));
        if (setor != m_setorUsuario || m_registro.texto(s("Unidade")) != m_unidadeUsuario) {
            ui::error(s("Você não tem acesso para alterar prazos de outro setor de custo ou unidade que não seja o seu."));
            return false;
        }
    }
    if (m_registro.texto(s("Advogado_or")) != core::session().lawyerCode &&
        !ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false)) {
        ui::error(s("Voce não tem acesso para mudar dados de prazos colocados por outro usuario. Procure o usuario que "
                    "inseriu o prazo e peça a mudança"));
        return false;
    }
    m_estado = Estado::Editando;
    m_chaveCopia.clear();
    m_numeroSalvo = m_registro.ident;
    auditaRegistro(s("Alterar"));
    AjustaBotoesPorEstado();
    return true;
}

void TForm_Agenda::auditaRegistro(const QString& operacao)
{
    core::GravaSeg(s("TAgenda"), operacao, m_registro.ident > 0 ? QString::number(m_registro.ident) : QString(),
                   m_registro.texto(s("Advogado")), m_registro.texto(s("Pasta")), double(m_registro.valor(s("Status")).toInt()));
}

UsuarioPrazo TForm_Agenda::usuarioPrazo() const
{
    UsuarioPrazo u;
    u.login = core::session().userCode;
    u.advogado = core::session().lawyerCode;
    u.setor = m_setorUsuario;
    u.unidade = m_unidadeUsuario;
    u.novaRegraPrazos = m_novaRegraPrazos;
    u.acesso = [](const QString& codigo) { return !codigo.isEmpty() && ui_common::acessoPermitido(codigo, false); };
    return u;
}

OpcoesGravacao TForm_Agenda::opcoesGravacao()
{
    OpcoesGravacao o;
    o.instalacao = instalacao();
    o.serie = m_serie;
    o.chaveCopia = m_chaveCopia;
    o.obrigarCopia = parametro("ObrigarCopiaAdvPrazo");
    o.budgetHoras = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("Budget_Horas"));
    for (int i = 0; i < DBLookupComboBox5->count(); ++i) {
        const QString codigo = DBLookupComboBox5->itemData(i).toString();
        if (!o.statusCodMovs.contains(codigo))
            o.statusCodMovs.insert(codigo, DBLookupComboBox5->itemData(i, PapelStatusCodMov).toString());
    }
    o.faltasFormulario = ui_common::FaltasCamposObrigatorios(this, m_registroRs, s("Prazos"));
    o.avisos = m_avisosGravacao;
    return o;
}

bool TForm_Agenda::prazoValido(const char* mensagem)
{
    const QString texto = DBEdit4->text().trimmed();
    if (!texto.isEmpty() && core::DataValida(texto, false, true) && texto.size() > 10 && core::TextoParaDataHora(texto))
        return true;
    ui::warning(s(mensagem));
    PageControl1->setCurrentIndex(1);
    DBEdit4->setFocus();
    return false;
}

bool TForm_Agenda::salvaRegistro()
{
    if (m_estado == Estado::Navegando) return true;
    leCampos();
    m_registro.inserindo = m_estado == Estado::Inserindo;
    OpcoesGravacao opcoes = opcoesGravacao();
    RegistroPrazo r = m_registro;
    if (std::optional<FalhaGravacao> f = VerificaGravacaoPrazo(core::database(), r, usuarioPrazo(), opcoes)) {
        if (!f->mensagem.isEmpty()) {
            if (f->tipo == ui::PromptKind::Error)
                ui::error(f->mensagem);
            else
                ui::warning(f->mensagem);
        }
        if (f->abreCopias) SB_Advogado_CopiaClick();
        return false;
    }
    ResultadoGravacao g;
    try {
        g = GravaPrazo(core::database(), r, usuarioPrazo(), opcoes);
    } catch (const db::DbError& e) {
        ui::error(s("Não foi possível gravar o prazo.\r") + e.text());
        return false;
    }
    m_chaveCopia = g.chaveCopia;
    depoisDeSalvar(g.ident, r.inserindo);
    return true;
}

void TForm_Agenda::depoisDeSalvar(int ident, bool inserido)
{
    m_numeroSalvo = ident;
    // The row an opening appended to the listing was only a stand-in.
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    if (inserido) m_numerosCriados += (m_numerosCriados.isEmpty() ? QString() : s(",")) + QString::number(ident);
    m_estado = Estado::Navegando;
    posicionaSalvo(inserido);
    AjustaBotoesPorEstado();
}

// The grid after a save: brought up to date and focused on the saved number
// (or read again in place when it is listed); then the panel, its history
// lists and, when the grid shows nothing of what the listing holds, a new
// search as "&Procurar" makes it.
void TForm_Agenda::posicionaSalvo(bool novo)
{
    if (m_pesquisa->forcaAtualizacao() || novo || !m_listagem->isActive() || !m_listagem->locate(s("Ident"), m_numeroSalvo)) {
        AtualizaListaPrazos(novo);
    } else {
        {
            const QScopedValueRollback<bool> suspenso(m_mostrando, true);
            m_listagem->refresh();
        }
        posiciona(m_numeroSalvo);
    }
    carregaRegistro(m_numeroSalvo);
    DSAgendaVDataChange();
    if (m_numeroSalvo > 0 && m_grid->gridModel()->rowCount() == 0 && m_listagem->isActive() &&
        m_listagem->locate(s("Ident"), m_numeroSalvo)) {
        btnProcurarClick();
        carregaRegistro(m_numeroSalvo);
        DSAgendaVDataChange();
    }
}

bool TForm_Agenda::salva()
{
    if (m_estado == Estado::Navegando) return true;
    if (!m_serie.repetir) return salvaRegistro();
    // The calculator's run: this entry and the ones that follow it.
    leCampos();
    m_registro.inserindo = m_estado == Estado::Inserindo;
    OpcoesGravacao opcoes = opcoesGravacao();
    const ResultadoSerie res = DuplicaAgendamento(core::database(), m_registro, usuarioPrazo(), opcoes, m_pedidoSerie,
                                                  core::Feriados::carrega(core::database()));
    m_serie = opcoes.serie;
    m_chaveCopia = opcoes.chaveCopia;
    for (int ident : res.idents)
        if (ident != m_registro.ident) m_numerosCriados += (m_numerosCriados.isEmpty() ? QString() : s(",")) + QString::number(ident);
    if (!res.completa) {
        if (res.falha && res.falha->formulario)
            ui::error(res.falha->mensagem);
        else if (res.falha && !res.falha->mensagem.isEmpty())
            ui::warning(res.falha->mensagem);
        ui::warning(s("A repetição foi interrompida: ") + QString::number(res.idents.size()) + s(" de ") +
                    QString::number(m_pedidoSerie.quantidade) + s(" prazo(s) gravado(s)."));
        if (res.idents.isEmpty()) return false;
    }
    m_estado = Estado::Navegando;
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    m_numeroSalvo = res.idents.isEmpty() ? 0 : res.idents.last();
    posicionaSalvo(true);
    AjustaBotoesPorEstado();
    return res.completa;
}

void TForm_Agenda::setSerie(const PedidoSerie& pedido, bool copiasACadaPrazo)
{
    m_pedidoSerie = pedido;
    m_serie.repetir = pedido.quantidade > 0;
    m_serie.copiasACadaPrazo = copiasACadaPrazo;
}

void TForm_Agenda::DefineDataPrazoNovo(const QDateTime& quando)
{
    if (m_estado != Estado::Inserindo || !quando.isValid()) return;
    DBEdit4->setText(quando.toString(s(kFormatoDataHora)));
}

void TForm_Agenda::BtInsereClick()
{
    if (m_estado != Estado::Navegando) {
        if (!prazoValido("Data do prazo inválida!")) return;
        if (!salva()) return;
    }
    if (m_contexto.modo == QLatin1String("inserir")) {
        IniciaExt(m_contexto.cliente, m_contexto.advogado, m_contexto.pasta, m_contexto.modo, m_contexto.prazo,
                  m_contexto.movimentacao, m_contexto.indiceStatus, g_pastaEditavel ? 1 : 0);
        return;
    }
    novoRegistro({});
}

// A new entry with its defaults and the values the opening gave.
void TForm_Agenda::novoRegistro(const QVariantMap& valores)
{
    m_registro = RegistroPrazo();
    m_registro.inserindo = true;
    const QDateTime agora = QDateTime::currentDateTime();
    m_registro.valores = {{s("Status"), 0}, {s("Pasta"), QString()}, {s("Data"), agora}, {s("prazo_lido"), 0},
                          {s("Advogado_or"), core::session().lawyerCode},
                          {s("Prazo_Interm"), parametro("CheckConfCumprimento") ? 1 : 0}};
    if (!core::session().unit.isEmpty()) m_registro.define(s("Unidade"), core::session().unit);
    if (parametro("DefaultAvisarAntes"))
        m_registro.define(s("Aviso_dias"), core::datamGer().LeParametroInteiro(s("DefaultAvisarAntes")));
    if (const AjusteAgenda* aviso = AjusteDaAgenda(instalacao(), DiferencaAgenda::AvisoDiasPadrao))
        m_registro.define(s("Aviso_dias"), aviso->valor);
    for (auto it = valores.begin(); it != valores.end(); ++it) m_registro.define(it.key(), it.value());
    if (!(m_serie.repetir && !m_serie.primeiro && !m_serie.copiasACadaPrazo && !m_chaveCopia.isEmpty()))
        m_chaveCopia = NovaChaveCopia(core::session().userCode, agora);
    // The user's own lawyer is the inserter where the installation says so;
    // the list may be locked while that lawyer is in it.
    m_inseridoPorFixo = false;
    const bool advogadoNaLista = DBLookupComboBox1->findData(core::session().lawyerCode) >= 0;
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::InseridoPeloUsuario)) {
        if (!advogadoNaLista) m_registro.define(s("Advogado_or"), QVariant());
        m_inseridoPorFixo = TemAjusteAgenda(instalacao(), DiferencaAgenda::InseridoPorFixo) && advogadoNaLista;
    }
    m_estado = Estado::Inserindo;
    mostraRegistro();
    AjustaBotoesPorEstado();
    PageControl1->setCurrentIndex(1);
    DBEdit1->setFocus();
}

bool TForm_Agenda::BTgravaClick()
{
    if (m_estado == Estado::Navegando) return true;
    if (!prazoValido("Data do prazo inválida !")) return false;
    const bool ok = salva();
    {
        const QSignalBlocker b(Dtp_PrazoFatal);
        Dtp_PrazoFatal->setDate(QDate::currentDate());
    }
    if (ok && m_numeroSalvo > 0) posiciona(m_numeroSalvo);
    return ok;
}

void TForm_Agenda::BtOkClick()
{
    if (m_estado != Estado::Navegando && !BTgravaClick()) return;
    fecha();
}

void TForm_Agenda::BTcancelClick()
{
    if (m_estado == Estado::Navegando) return;
    auditaRegistro(s("Alt.Cance"));
    m_estado = Estado::Navegando;
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    {
        const QSignalBlocker b(Dtp_PrazoFatal);
        Dtp_PrazoFatal->setDate(QDate::currentDate());
    }
    carregaRegistro(m_numeroSalvo > 0 ? m_numeroSalvo : (m_listagem->isActive() && !m_listagem->isEmpty()
                                                              ? m_listagem->value(s("Ident")).toInt()
                                                              : 0));
    DSAgendaVDataChange();
    AjustaBotoesPorEstado();
}

void TForm_Agenda::BtapagaClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty() || m_registro.ident <= 0) return;
    bool pode = false;
    if (const AjusteAgenda* grupoQueApaga = AjusteDaAgenda(instalacao(), DiferencaAgenda::GrupoApagaPrazo)) {
        QString grupo = GrupoDoAdvogado(core::database(), core::session().lawyerCode);
        if (grupo.isEmpty()) grupo = s("XX");
        pode = grupo == QString::number(grupoQueApaga->valor).rightJustified(2, QLatin1Char('0'));
    }
    if (!pode) {
        const QString codigo = TemAjusteAgenda(instalacao(), DiferencaAgenda::CodigoProprioApagaPrazo)
                                   ? QString::fromLatin1(core::access::AgendaApagaPrazoSarvek)
                                   : QString::fromLatin1(core::access::AgendaApagaPrazo);
        if (!ui_common::acessoPermitido(codigo, true)) return;
    }
    if (!ui::confirm(s("Apagar este registro?"))) return;
    auditaRegistro(s("Apagar"));
    try {
        ServicoPrazos(core::database()).apaga(m_registro.ident);
    } catch (const db::DbError& e) {
        ui::error(s("Não foi possível apagar o prazo.\r") + e.text());
        return;
    }
    m_numeroSalvo = 0;
    Abre(m_incluiuInseridoPor);
}

void TForm_Agenda::SpeedButton4Click() { abreDono(OrigemDono::BotaoAbrePasta); }

void TForm_Agenda::SB_Advogado_CopiaClick()
{
    if (m_estado != Estado::Inserindo) return;
    if (m_chaveCopia.isEmpty()) m_chaveCopia = NovaChaveCopia(core::session().userCode, QDateTime::currentDateTime());
    TFrm_Agenda_Copia_Advogado_Add dialogo(m_chaveCopia, chaveTexto(DBLookupComboBox7), window());
    dialogo.exec();
}

// The deadline calculator (its own subsystem) opens by name, once, and
// answers through its interface.
void TForm_Agenda::CalculadoraClick()
{
    if (!m_listagem->isActive() && m_estado == Estado::Navegando) return;
    ui_common::TelaCalcAgenda* calculadora = m_calculadora ? dynamic_cast<ui_common::TelaCalcAgenda*>(m_calculadora.data()) : nullptr;
    if (!calculadora) {
        m_calculadora = ui_common::createScreenWith(s("Tform_Calc_Agenda"), window(), calculadora);
        if (!m_calculadora) return;
    }
    leCampos();
    const std::optional<ui_common::EscolhaCalculoPrazo> e =
        calculadora->AbreExt(chaveTexto(DBLookupComboBox7), DBLookupComboBox7->currentText(),
                             m_registro.valor(s("Data")).toDateTime(), m_registro.valor(s("Data_Prazo")).toDateTime());
    if (!e) return;
    if (m_estado == Estado::Navegando && !entraEdicao()) return;
    const std::optional<QDateTime> hora = core::TextoParaDataHora(m_horaPadrao);
    QDateTime prazo;
    if (!hora)
        prazo = e->quantidade > 0 ? e->baseCalculo : e->dataCalendario;
    else
        prazo = QDateTime(e->dataCalendario.date(), hora->time());
    if (prazo.isValid()) DBEdit4->setText(prazo.toString(s(kFormatoDataHora)));
    if (e->quantidade > 0) {
        m_pedidoSerie = PedidoSerie{e->quantidade, e->passo, e->tipoSoma};
        m_serie.repetir = e->duplicar;
        m_serie.copiasACadaPrazo = e->copiasACadaPrazo;
    }
}

void TForm_Agenda::AjustaBotoesPorEstado()
{
    const bool navegando = m_estado == Estado::Navegando;
    const bool temLinhas = m_listagem->isActive() && !m_listagem->isEmpty();
    PageControl1->setTabVisible(0, navegando);
    PageControl1->setTabVisible(2, navegando);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(SB_LocalizaPasta)})
        w->setEnabled(!navegando && g_pastaEditavel);
    BtOk->setEnabled(true);
    BTgrava->setEnabled(!navegando);
    BTcancel->setEnabled(!navegando);
    Btapaga->setEnabled(navegando && temLinhas);
    m_grid->setEnabled(navegando);
    DBMemo1->setReadOnly(m_estado != Estado::Inserindo && !TemAjusteAgenda(instalacao(), DiferencaAgenda::ObsSempreEditavel));
    DBLookupComboBox6->setEnabled(core::session().unit.isEmpty());
    DBEdit3->setEnabled(!TemAjusteAgenda(instalacao(), DiferencaAgenda::DataInsercaoFixa));
    DBLookupComboBox1->setEnabled(!(m_estado == Estado::Inserindo && m_inseridoPorFixo));
    AjustaPainelBackOffice();
    AjustaBotaoCopia();
    ajustaBotoesCopia();
    AplicaBloqueioProtocolo();
}

// --- back-office layout ---

namespace {
// The remembered controls: name and whether the state is "Visible" or "Enabled".
struct ControleMemorizado {
    const char* nome;
    bool visivel;
};
const ControleMemorizado kControlesMemorizados[] = {{"DBLookupComboBox7", false}, {"SB_LocalizaAdvPara", true},
                                                     {"chbCopiaPara", true},       {"DBCheckBox1", false},
                                                     {"DBRadioGroup1", false},     {"Btapaga", true}};
QString chaveMemoria(const ControleMemorizado& c) { return QString::fromLatin1(c.nome) + (c.visivel ? s(".Visible") : s(".Enabled")); }
} // namespace

// The states of the controls a back-office entry changes, as an ordinary
// entry leaves them, kept in the workstation settings (a control this
// version does not have is left out).
void TForm_Agenda::GuardaEstadoControles()
{
    if (!m_backOffice || m_registro.valor(s("BackOffice")).toInt() == 1) return;
    for (const ControleMemorizado& c : kControlesMemorizados) {
        auto* w = findChild<QWidget*>(s(c.nome));
        if (!w) continue;
        const bool estado = c.visivel ? !w->isHidden() : w->isEnabled();
        core::GravaConfigLocal(s("BackOfficeDeProvidencia"), chaveMemoria(c), estado ? s("True") : s("False"));
    }
}

bool TForm_Agenda::estadoMemorizado(const char* chave) const
{
    return core::LeConfigLocal(s("BackOfficeDeProvidencia"), s(chave)) == QLatin1String("True");
}

// Whether the focused entry's movement code, state or district differ from
// the last seen (which are then remembered).
bool TForm_Agenda::MudouLocalCorrespondente()
{
    QString uf, comarca;
    if (m_listagem->isActive() && !m_listagem->isEmpty()) {
        if (m_listagem->findField(s("UF"))) uf = m_listagem->value(s("UF")).toString();
        if (m_listagem->findField(s("Comarca"))) comarca = m_listagem->value(s("Comarca")).toString();
    }
    const QStringList local{m_registro.texto(s("CodMov")), uf, comarca};
    if (local == m_localCorrespondente) return false;
    m_localCorrespondente = local;
    return true;
}

void TForm_Agenda::AjustaPainelBackOffice()
{
    if (!m_backOffice) {
        AjustaBotoesBackOffice();
        return;
    }
    auto* localiza = findChild<QWidget*>(s("SB_LocalizaAdvPara"));
    auto* copiaPara = findChild<QCheckBox*>(s("chbCopiaPara"));
    const bool ordemBackOffice = m_registro.valor(s("BackOffice")).toInt() == 1;
    const auto daListagem = [this](const char* campo) {
        return m_listagem->isActive() && !m_listagem->isEmpty() && m_listagem->findField(s(campo)) &&
                       m_listagem->value(s("Ident")).toInt() == m_registro.ident
                   ? m_listagem->value(s(campo))
                   : QVariant();
    };
    PanelBackOffice->setVisible(ordemBackOffice);
    if (ordemBackOffice) {
        const int subStatus = m_registro.valor(s("SubStatus")).toInt();
        lblSubStatusOS->setText(daListagem("SubStatus_ext").toString());
        lblAdvSolicitante->setText(s("Advogado Solicitante(O.S.) : ") + daListagem("NomeAdvogadoSol").toString());
        const QVariant aceitar = daListagem("Prazo_Aceitar_Corresp");
        const QVariant cumprir = daListagem("Prazo_Cumprir_Corresp");
        lblPrazoAceitar->setText(QString::number(aceitar.isNull() ? 4 : aceitar.toInt()) + s(" hora(s)"));
        lblPrazoCumprir->setText(QString::number(cumprir.isNull() ? 1 : cumprir.toInt()) + s(" dia(s) útil(eis)"));
        gbPrazoAceitar->setVisible(subStatus == 30);
        gbPrazoCumprir->setVisible(subStatus == 50 || subStatus == 80);
        DBLookupComboBox7->setEnabled(false);
        if (localiza) localiza->setVisible(false);
        if (copiaPara) {
            copiaPara->setVisible(false);
            copiaPara->setChecked(false);
        }
        DBCheckBox1->setEnabled(false);
        DBRadioGroup1->setEnabled(false);
        Btapaga->setVisible(ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false) &&
                            estadoMemorizado("Btapaga.Visible"));
        for (const char* nome : {"btnMarcarLido", "btnGlosar"})
            if (auto* b = findChild<QWidget*>(s(nome))) b->setEnabled(false);
        if (MudouLocalCorrespondente()) ListaCorrespondentes();
    } else {
        DBLookupComboBox7->setEnabled(estadoMemorizado("DBLookupComboBox7.Enabled"));
        if (localiza) localiza->setVisible(estadoMemorizado("SB_LocalizaAdvPara.Visible"));
        if (copiaPara) {
            copiaPara->setVisible(estadoMemorizado("chbCopiaPara.Visible"));
            if (copiaPara->isVisible() && copiaPara->isEnabled() && parametro("CopiaAdvMarcado")) copiaPara->setChecked(true);
        }
        DBCheckBox1->setVisible(estadoMemorizado("DBCheckBox1.Enabled"));
        DBCheckBox1->setEnabled(estadoMemorizado("DBCheckBox1.Enabled"));
        DBRadioGroup1->setEnabled(estadoMemorizado("DBRadioGroup1.Enabled"));
        Btapaga->setVisible(estadoMemorizado("Btapaga.Visible"));
    }
    // The user's component rules come last: they only hide or disable.
    for (QWidget* w : {static_cast<QWidget*>(DBLookupComboBox7), localiza, static_cast<QWidget*>(copiaPara),
                       static_cast<QWidget*>(DBCheckBox1), static_cast<QWidget*>(DBRadioGroup1), static_cast<QWidget*>(Btapaga),
                       PanelBackOffice})
        if (w) ui_common::AplicaRegraComponente(w, this);
    AjustaBotoesBackOffice();
}

void TForm_Agenda::AjustaBotaoCopia() { SB_Advogado_Copia->setVisible(m_estado == Estado::Inserindo); }

void TForm_Agenda::posiciona(int ident)
{
    if (!m_listagem->isActive() || !m_listagem->locate(s("Ident"), ident)) return;
    const QModelIndex fonte = m_filtroLinhas->mapFromSource(m_modelo->index(m_listagem->row(), 0));
    const QModelIndex i = m_grid->gridModel()->indexOfSource(fonte);
    if (i.isValid()) m_grid->setCurrent(i);
}

// Brings the grid up to date: the search runs again when the focused entry
// has no number yet or "Forçar atualização no Grid" is checked (then the
// focus goes to the saved number, or to the row that followed the focused
// one); otherwise the rows are read again in place.
void TForm_Agenda::AtualizaListaPrazos(bool focoSemNumero)
{
    const bool forcar = m_pesquisa->forcaAtualizacao();
    if (!forcar && !focoSemNumero && m_listagem->isActive() && !m_listagem->isEmpty() &&
        m_listagem->value(s("Ident")).toInt() > 0) {
        {
            const QScopedValueRollback<bool> suspenso(m_mostrando, true);
            m_listagem->refresh();
        }
        posiciona(m_numeroSalvo);
        return;
    }
    int seguinte = 0;
    if (forcar && m_listagem->isActive() && !m_listagem->isEmpty()) {
        for (int linha = m_listagem->row() + 1; linha < m_listagem->recordCount() && seguinte == 0; ++linha)
            seguinte = db::RecordView(*m_listagem, linha).value(s("Ident")).toInt();
    }
    Abre(m_incluiuInseridoPor);
    if (m_listagem->isActive() && m_listagem->locate(s("Ident"), m_numeroSalvo))
        posiciona(m_numeroSalvo);
    else if (seguinte > 0) {
        m_numeroSalvo = seguinte;
        posiciona(seguinte);
    }
}

bool TForm_Agenda::FiltrarAdvogadosJaEmCopia(int ident, const QString& advogado)
{
    return agenda::FiltrarAdvogadosJaEmCopia(core::database(), ident, advogado);
}

// --- copy grid ---

void TForm_Agenda::ajustaBotoesCopia()
{
    m_painelCopias->ajustaBotoes(m_listagem->isActive() && !m_listagem->isEmpty());
    const bool editando = m_painelCopias->editando();
    PageControl1->setTabVisible(1, !editando);
    PageControl1->setTabVisible(0, !editando && m_estado == Estado::Navegando);
}

void TForm_Agenda::bbtInsereClick() { m_painelCopias->insere(); }
void TForm_Agenda::bbtGravarClick() { m_painelCopias->grava(); }
void TForm_Agenda::bbtCancelarClick() { m_painelCopias->cancela(); }
void TForm_Agenda::bbtApagarClick() { m_painelCopias->apaga(); }

// --- building the screen ---

void TForm_Agenda::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(s("PageControl1"));
    m_pesquisa = new PainelPesquisaAgenda;
    PageControl1->addTab(m_pesquisa, s("Pesquisa"));
    PageControl1->addTab(montaDetalhes(), s("Detalhes"));
    PageControl1->addTab(montaCopias(), s("Com Cópia para:"));
    PageControl1->widget(0)->setObjectName(s("TabPesquisa"));
    PageControl1->widget(1)->setObjectName(s("TabDetalhes"));
    PageControl1->widget(2)->setObjectName(s("TabCopia"));
    raiz->addWidget(PageControl1);
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2) carregaCopias();
    });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::procurar, this, [this] { btnProcurarClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::limpar, this, [this] { btnLimparClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::salvarPesquisa, this, [this] { SalvarPesquisaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::excluirPesquisa, this, [this] { ExcluirPesquisaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::statusMudou, this, [this] {
        if (m_filtroLinhas) static_cast<FiltroLinhas*>(m_filtroLinhas)->refaz();
    });
}


QWidget* TForm_Agenda::montaDetalhes()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    m_grid = new ui_common::Grid(pagina);
    m_grid->setObjectName(s("cxGrid1"));
    l->addWidget(m_grid, 1);
    auto* botoes = new QHBoxLayout;
    auto* btnPasta = new QPushButton(s("Pasta"));
    btnPasta->setObjectName(s("btnPasta"));
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] { abreDono(OrigemDono::BotaoColunaPasta); });
    auto* btnExcel = new QPushButton(s("Exportar para Excel"));
    btnExcel->setObjectName(s("btnExportarExcel"));
    ui::conecta(btnExcel, &QPushButton::clicked, this, [this] { ui_common::ExportaCxGrid(m_grid); });
    botoes->addWidget(btnPasta);
    // Compliance: the button, "Agora" and the date and time when not now.
    BitBtn1 = NovoBotaoAgenda(botoes, "BitBtn1", "&Cumprir Prazo", "Informa andamento/Cumpre prazo");
    CkAgora = new QCheckBox(s("Agora"));
    CkAgora->setObjectName(s("CkAgora"));
    CkAgora->setChecked(true);
    botoes->addWidget(CkAgora);
    MaskEdit1 = new QLineEdit;
    MaskEdit1->setObjectName(s("MaskEdit1"));
    MaskEdit1->setInputMask(s("99/99/0000 99:99;_"));
    MaskEdit1->setVisible(false);
    botoes->addWidget(MaskEdit1);
    btnMarcarLido = NovoBotaoAgenda(botoes, "btnMarcarLido", "Marcar como lido", "Marcar o prazo/Providencia como Em execucao/Lido");
    btnMarcarNaoLido = NovoBotaoAgenda(botoes, "btnMarcarNaoLido", "Marcar como Nâo Lido", "Marcar como Nâo Lido");
    btnMarcarNaoLido->setVisible(false);
    Btn_MultiPrazos = NovoBotaoAgenda(botoes, "Btn_MultiPrazos", "Delegar \\ Cumprir", "Delegar \\ Cumprir");
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(CkAgora, &QCheckBox::clicked, this, [this] { CkAgoraClick(); });
    ui::conecta(btnMarcarLido, &QPushButton::clicked, this, [this] { btnLidoClick(); });
    ui::conecta(btnMarcarNaoLido, &QPushButton::clicked, this, [this] { Btn_NaoLidoClick(); });
    ui::conecta(Btn_MultiPrazos, &QPushButton::clicked, this, [this] { Btn_MultiPrazosClick(); });
    // The grid takes the record panel's room, or gives it back.
    auto* expandeGrid = NovoBotaoAgenda(botoes, "btnExpandirGrid", "Expandir Grid de Prazos", "Expandir Grid de Prazos");
    ui::conecta(expandeGrid, &QPushButton::clicked, this, [this] {
        m_painelRegistro->setVisible(m_painelRegistro->isHidden());
        m_historicos->setVisible(!m_painelRegistro->isHidden());
    });
    botoes->addStretch();
    botoes->addWidget(btnExcel);
    l->addLayout(botoes);
    l->addWidget(montaRegistro());
    l->addWidget(montaBackOffice());
    l->addWidget(montaSaidas());
    m_historicos = new PainelHistoricoPrazo;
    l->addWidget(m_historicos);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(s("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(s("Registros:")));
    m_contagem = new QLabel;
    m_contagem->setObjectName(s("lblContagem"));
    StatusBar1->addWidget(m_contagem);
    l->addWidget(StatusBar1);

    // The listing through its client-side row filter.
    m_modelo = new db::RecordSetModel(m_listagem, this);
    m_filtroLinhas = new FiltroLinhas(
        m_listagem,
        [this](int row) {
            if (!m_listagem->isActive() || row >= m_listagem->recordCount()) return true;
            const db::RecordView r(*m_listagem, row);
            return LinhaVisivel(m_regraCliente, r.value(s("Cliente")), r.value(s("Ag_EOS")), r.value(s("Status")).toInt(),
                                m_pesquisa->statusMarcado(3), m_pesquisa->statusMarcado(1));
        },
        this);
    m_filtroLinhas->setSourceModel(m_modelo);
    m_grid->setSourceModel(m_filtroLinhas);
    for (const char* oculta : {"prazo_lido", "Prazo_Dias", "status_correspondente", "Status", "Ag_EOS", "Cliente",
                               "Data_Prazo_Calc", "Status_Ext"}) {
        const int c = m_grid->columnByField(s(oculta));
        if (c >= 0) m_grid->setColumnVisible(c, false);
    }
    m_grid->rememberDesign();
    // The agenda's own pop-up: export and the column customisation.
    auto* popup = new QMenu(this);
    popup->setObjectName(s("PopupMenuGrid"));
    QAction* exportar = popup->addAction(s("Exportar para o Excel"));
    exportar->setObjectName(s("ExportarparaoExcel1"));
    ui::conecta(exportar, &QAction::triggered, this, [this] { ui_common::ExportaCxGrid(m_grid); });
    QAction* customizar = popup->addAction(s("Customizar Grid"));
    customizar->setObjectName(s("CustomizarGrid1"));
    ui::conecta(customizar, &QAction::triggered, this, [this] {
        m_layoutAlterado = true;
        ui_common::Customizar1Click(m_grid);
    });
    m_grid->setPopupMenu(popup);
    m_grid->view()->setItemDelegate(new PintorAgenda(m_grid, [this](const QModelIndex& i) {
        CelulaAgenda c;
        const int coluna = i.column();
        if (coluna >= 0 && coluna < m_grid->columnCount()) c.coluna = m_grid->column(coluna).field;
        c.linhaVisual = i.row();
        const int linhaFiltro = m_grid->gridModel()->data(i, ui_common::GridModel::SourceRowRole).toInt();
        const int linha = m_filtroLinhas->mapToSource(m_filtroLinhas->index(linhaFiltro, 0)).row();
        if (m_listagem->isActive() && linha >= 0 && linha < m_listagem->recordCount()) {
            const db::RecordView r(*m_listagem, linha);
            c.flag = r.value(s("Flag")).toString();
            c.prazoHoje = r.value(s("Prazo_Hoje")).toString();
            c.statusCorrespondente = r.value(s("status_correspondente"));
            c.estrategico = r.value(s("PastaProcessoEstrategico")).toInt() == 1 && r.value(s("Ag_EOS")).toInt() == 0;
        }
        return CoresCelulaAgenda(instalacao(), c, m_corEstrategica.isEmpty() ? QColor() : CorEstrategica(m_corEstrategica));
    }, [this](const QString& campo) { BotaoColunaClick(campo); }));
    connect(m_grid, &ui_common::Grid::layoutChangedByUser, this, [this] { m_layoutAlterado = true; });
    connect(m_grid->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        ui::executa(this, [&] {
            if (!atual.isValid()) return;
            const int linhaFiltro = m_grid->gridModel()->data(atual, ui_common::GridModel::SourceRowRole).toInt();
            const QModelIndex fonte = m_filtroLinhas->mapToSource(m_filtroLinhas->index(linhaFiltro, 0));
            if (fonte.isValid() && fonte.row() != m_listagem->row()) m_listagem->setRow(fonte.row());
            atualizaContagem();
            alertaMovimentacaoExcluida();
            depoisDeRolar();
        });
    });
    connect(m_grid->view(), &QTreeView::doubleClicked, this, [this] { ui::executa(this, [this] { abreDono(OrigemDono::DuploClique); }); });
    return pagina;
}

// What follows the focused entry: the "Tipo O.S :" panel, the history
// lists and their tabs, and the panel's label colour of strategic folders.
void TForm_Agenda::DSAgendaVDataChange()
{
    const RegistroPrazo& r = m_registro;
    const QString tipoOS = TipoOS(r.ident > 0 ? r.valor(s("Ag_EOS")) : QVariant());
    lblTipoOSValor->setText(tipoOS);
    PanelTipoOS->setVisible(!tipoOS.isEmpty());
    m_historicos->carrega(r.ident);
    const bool acessoHistorico =
        ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaHistoricoProvidencia), false) ||
        (m_backOffice && r.valor(s("BackOffice")).toInt() == 1);
    const bool ordemServico = r.valor(s("Ag_EOS")).toInt() == 1;
    m_historicos->mostraProvidencia(acessoHistorico && r.ident > 0 && ordemServico);
    // Strategic folders colour the panel's captions of a deadline.
    const bool estrategico =
        !r.texto(s("Pasta")).isEmpty() &&
        PastaEstrategica(core::database(), r.texto(s("Pasta")));
    DBCheckBoxProcessoEstrategico->setChecked(estrategico);
    QColor cor;
    if (!m_corEstrategica.isEmpty() && r.ident > 0 && !ordemServico && estrategico) cor = CorEstrategica(m_corEstrategica);
    for (QLabel* rotulo : m_painelRegistro->findChildren<QLabel*>()) {
        QPalette p = rotulo->palette();
        p.setColor(QPalette::WindowText, cor.isValid() ? cor : m_painelRegistro->palette().color(QPalette::WindowText));
        rotulo->setPalette(p);
    }
}

QWidget* TForm_Agenda::montaCopias()
{
    m_painelCopias = new PainelCopiasPrazo;
    m_painelCopias->setEntrada([this] {
        EntradaCopias e;
        e.ident = m_registro.ident;
        e.advogado = m_registro.texto(s("Advogado"));
        e.advogadoOr = m_registro.texto(s("Advogado_or"));
        e.unidade = m_registro.texto(s("Unidade"));
        e.pasta = m_registro.texto(s("Pasta"));
        e.setorUsuario = m_setorUsuario;
        e.unidadeUsuario = m_unidadeUsuario;
        e.novaRegraPrazos = m_novaRegraPrazos;
        e.instalacao = instalacao();
        return e;
    });
    connect(m_painelCopias, &PainelCopiasPrazo::edicaoMudou, this, [this] { ajustaBotoesCopia(); });
    connect(m_painelCopias, &PainelCopiasPrazo::copiasMudaram, this, [this] {
        carregaCopias();
        ajustaBotoesCopia();
    });
    return m_painelCopias;
}

// The listing record set with its computed columns.
void TForm_Agenda::montaListagem()
{
    m_listagem = new db::RecordSet(this);
    m_listagem->setObjectName(s("QryAgenda"));
    m_listagem->setUpdateTable(s("Rirod_Agenda_table"), {s("Ident")});
    using db::ColumnType;
    using db::RecordView;
    auto& rs = *m_listagem;
    const auto status = [](const RecordView& r) { return r.value(s("Status")).toInt(); };
    const auto prazo = [](const RecordView& r) { return r.value(s("Data_Prazo")).toDateTime(); };
    rs.addField(s("Ident"), ColumnType::Integer).setDisplayLabel(s("Ag. Nº/OS Nº"));
    rs.addCalculatedField(s("Flag"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(FlagPrazo(status(r), prazo(r), r.value(s("Aviso_dias")).toInt(), QDate::currentDate()));
      }).setDisplayLabel(s("Sta")).setSize(4);
    rs.addCalculatedField(s("Prazo"), ColumnType::Date, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.date()) : QVariant();
      }).setDisplayLabel(s("Prazo"));
    rs.addCalculatedField(s("Hora"), ColumnType::Text, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.time().toString(s("hh:mm"))) : QVariant();
      }).setDisplayLabel(s("Hora"));
    rs.addCalculatedField(s("Data_Prazo_Calc"), ColumnType::Text, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.toString(s("dd/MM/yyyy hh:mm"))) : QVariant();
      });
    rs.addCalculatedField(s("prazo_fim"), ColumnType::DateTime, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.addSecs(30 * 60)) : QVariant();
      }).setDisplayLabel(s("Prazo Fim"));
    rs.addCalculatedField(s("Prazo_Hoje"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(PrazoHoje(status(r), prazo(r), QDate::currentDate()));
      }).setDisplayLabel(s("Prazo Descritivo"));
    rs.addCalculatedField(s("Cumpriu"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(Cumpriu(status(r), r.value(s("Ag_StatusExecucao")).toString()));
      }).setDisplayLabel(s("Cumprim."));
    rs.addCalculatedField(s("Status_Ext"), ColumnType::Text, [=](const RecordView& r) { return QVariant(StatusExt(status(r))); });
    rs.addCalculatedField(s("TipoOS"), ColumnType::Text, [](const RecordView& r) {
          return QVariant(TipoOS(r.value(s("Ag_EOS"))));
      }).setDisplayLabel(s("Tipo"));
    rs.addCalculatedField(s("NumProcAtual"), ColumnType::Text, [](const RecordView& r) {
          return QVariant(NumProcAtual(r.value(s("NumPrc1")).toString(), r.value(s("NumPrc2")).toString(),
                                       r.value(s("NumPrc3")).toString()));
      }).setDisplayLabel(s("Processo Atual"));
    rs.addCalculatedField(s("Descricao_ext"), ColumnType::Text, [](const RecordView& r) {
          return QVariant(DescricaoExt(r.value(s("Advogado")).toString(), r.value(s("Descricao")).toString()));
      }).setDisplayLabel(s("Descrição(Adv)"));
    rs.addCalculatedField(s("Cliente_Calc"), ColumnType::Text, [this](const RecordView& r) {
          const QString cliente = r.value(s("Cliente")).toString();
          return QVariant(ClienteCalc(r.value(s("Razao")).toString(), r.value(s("Cliente_ext")).toString(),
                                      r.value(s("Litis")).toInt() != 0, instalacao(), [cliente] {
                                          return cliente.isEmpty() ? QString() : core::BuscaDescricao(cliente, 1, false, true);
                                      }));
      }).setDisplayLabel(s("Litisconsorte Cliente"));
    rs.addCalculatedField(s("Prazo_Dias"), ColumnType::Text, [](const RecordView&) { return QVariant(); })
        .setDisplayLabel(s("Prazo Dias"));
    rs.addLookupField(s("MovProtocolo"), ColumnType::Integer, s("CodMov"), [](const QVariant& codigo) {
          if (codigo.toString().isEmpty()) return QVariant();
          return AptoProtocoloDoCodMov(core::database(), codigo.toString());
      }).setDisplayLabel(s("Movmentação Apta Protocolo"));
    // The back office's delegation times, counted on the fetched rows.
    auto delegacao = [this](const RecordView& r) {
        OrdemDelegada o;
        o.backOffice = r.value(s("BackOffice")).toInt() == 1;
        o.subStatus = r.value(s("SubStatus")).toInt();
        o.dataDelegacao = r.value(s("Data_delegacao")).toDateTime();
        o.dataCorrespondente = r.value(s("Data_correspondente")).toDateTime();
        o.prazoAceitar = r.value(s("Prazo_Aceitar_Corresp")).toInt();
        o.prazoCumprir = r.value(s("Prazo_Cumprir_Corresp")).toInt();
        static const core::Feriados semFeriados;
        return CalculaSituacaoDelegacao(m_backOffice, o, QDateTime::currentDateTime(),
                                        m_backOffice ? core::Feriados::carrega(core::database()) : semFeriados);
    };
    rs.addCalculatedField(s("HorasUltDeleg"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).horasUltDeleg);
      }).setDisplayLabel(s("Horas Ult.Deleg"));
    rs.addCalculatedField(s("SitPrazoDeleg"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).sitPrazoDeleg);
      }).setDisplayLabel(s("Sit.Prazo Deleg"));
    rs.addCalculatedField(s("DiasUltDeleg"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).diasUltDeleg);
      }).setDisplayLabel(s("Dias Ult. Deleg"));
    rs.addCalculatedField(s("SitPrazoCumprir"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).sitPrazoCumprir);
      }).setDisplayLabel(s("Sit. Prazo Cumprir"));
    struct Rotulo {
        const char* campo;
        const char* rotulo;
    };
    static const Rotulo rotulos[] = {
        {"Pasta", "Pasta"}, {"Mov", "Num.Movimentação"}, {"CodMov", "Cod.Movimentação"}, {"P_Cliente", "Cód. Cliente"},
        {"Advogado", "Cod.Advogado"}, {"Advogado_or", "Cod.Inserido Por"}, {"Data", "Data"}, {"Data_Prazo", "Prazo"},
        {"prazo_fatal", "Prazo Fatal"}, {"Aviso_dias", "Aviso Dias"}, {"Obs", "Obs Prazo"}, {"Mov_ext", "Movimentação"},
        {"Advogado_ext", "Advogado"}, {"Cliente_ext", "Cliente"}, {"ObsSemEspaco", "Observação sem quebras"},
        {"Status", "Status"}, {"Ag_EOS", "Providência"}, {"prazo_lido", "Lido"}, {"status_correspondente", "Status Correspondente"},
        {"Cliente", "Código Cliente"}};
    for (const Rotulo& r : rotulos)
        if (db::Field* f = rs.findField(s(r.campo)))
            f->setDisplayLabel(s(r.rotulo));
        else
            rs.addField(s(r.campo), r.campo == std::string_view("Data") || r.campo == std::string_view("Data_Prazo") ||
                                            r.campo == std::string_view("prazo_fatal")
                                        ? ColumnType::DateTime
                                        : ColumnType::Text)
                .setDisplayLabel(s(r.rotulo));
    m_listagem->afterScroll = [this](db::RecordSet&) { depoisDeRolar(); };
}

// --- creation and show ---

void TForm_Agenda::FormCreate()
{
    m_backOffice = parametro("BackOfficeDeProvidencia");
    const bool advSetor = parametro("ExibirAdvSetorCustoUnidade");
    m_pesquisa->configura(m_backOffice, advSetor);
    // Grid columns by mode and installation profile.
    const auto oculta = [this](const char* campo, bool oculto) {
        const int c = m_grid->columnByField(s(campo));
        if (c >= 0) m_grid->setColumnVisible(c, !oculto);
    };
    for (const char* c : {"HorasUltDeleg", "SitPrazoDeleg", "DiasUltDeleg", "SitPrazoCumprir"}) oculta(c, !m_backOffice);
    const bool externos = TemAjusteAgenda(instalacao(), DiferencaAgenda::CodigosExternos);
    oculta("Mov", externos);
    oculta("Mov_ext", !externos);
    const bool prazoHoje = TemAjusteAgenda(instalacao(), DiferencaAgenda::PrazoHojeNaGrade);
    oculta("Prazo", prazoHoje);
    oculta("Prazo_Hoje", !prazoHoje);
    const auto ordena = [this](std::initializer_list<const char*> campos) {
        int posicao = 0;
        for (const char* campo : campos) {
            const int c = m_grid->columnByField(s(campo));
            if (c >= 0) m_grid->moveColumn(c, posicao++);
        }
    };
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::ColunasPeloPrazoDoDia))
        ordena({"Flag", "Prazo_Hoje", "Hora", "Cumpriu", "Advogado_ext", "Obs", "Cliente_ext", "OutraParte", "NumPrc1", "Pasta",
                "NumPrc2", "NumPrc3", "NomeUnidade", "Comarca", "UF", "Tribunal_ext", "Descricao", "Mov_ext", "prazo_fatal"});
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::ColunasPeloPrazo) || parametro("GridPrazosHC"))
        ordena({"Prazo", "Flag", "Hora", "Pasta", "Mov_ext", "Cliente_ext", "OutraParte", "NumPrc1", "Obs", "Descricao",
                "Advogado_ext", "Comarca", "UF", "Tribunal_ext", "Cumpriu", "prazo_fatal"});
    m_grid->rememberDesign();
    if (m_backOffice)
        if (auto* l = findChild<QLabel*>(s("lblInseridoPorRegistro"))) l->setText(s("Inserido Por / Back Office"));
    core::PersonalizaTelaInstalacao(this, instalacao());
    const bool mineracao = TemAjusteAgenda(instalacao(), DiferencaAgenda::RotulosMineracao);
    m_pesquisa->ajustaInstalacao(TemAjusteAgenda(instalacao(), DiferencaAgenda::OrdemPorCliente), mineracao);
    if (mineracao) {
        for (QLabel* rotulo : findChildren<QLabel*>()) {
            if (rotulo->text() == QLatin1String("Tribunal")) rotulo->setText(s("Alvará"));
            else if (rotulo->text() == s("Número do Processo")) rotulo->setText(s("Nº Processo DNPM"));
        }
    }
    m_horaPadrao = core::datamGer().LeParametroTexto(s("HoraPadraoPrazos")).trimmed();
    if (!core::HoraValida(m_horaPadrao) || m_horaPadrao.isEmpty()) m_horaPadrao.clear();
    try {
        carregaListas();
        if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SomenteSetorUnidade)) {
            if (const std::optional<LotacaoAdvogado> l = LotacaoDoAdvogado(core::database(), core::session().lawyerCode)) {
                m_setorUsuario = l->setor;
                m_unidadeUsuario = l->unidade;
                m_novaRegraPrazos = l->novaRegraPrazos;
            }
        }
    } catch (const db::DbError& e) {
        core::GravaLog({}, {}, e.text());
    }
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::RotulosMineracao)) {
        lblValor->setVisible(true);
        DBEdit7->setVisible(true);
        m_painelCopias->setRotuloAdvogado(s("Gestor"));
    }
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SemLocalizarAdvogado))
        for (const char* nome : {"SB_LocalizaAdvOr", "SB_LocalizaAdvPara"})
            if (auto* b = findChild<QWidget*>(s(nome))) b->setVisible(false);
    GuardaEstadoControles();
    AjustaBotoesPorEstado();
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::FiltraAdvogadoDoUsuario)) {
        m_pesquisa->selecionaPrazoParaListado(core::session().lawyerCode);
    }
    if (!core::session().clientCode.isEmpty()) m_pesquisa->fixaCliente(core::session().clientCode);
    PageControl1->setCurrentIndex(0);
    FormShow();
}

void TForm_Agenda::carregaListas()
{
    TDM_Agenda* dm = TDM_Agenda::instancia();
    std::unique_ptr<TDM_Agenda> proprio;
    if (!dm) {
        proprio = std::make_unique<TDM_Agenda>();
        dm = proprio.get();
    }
    // Read again at every opening: a lawyer or code registered since the
    // lists were first read (the day's first lawyer) is offered at once.
    dm->ReabreConsultas();
    // With ListaSomenteAdvAtivos the open lists offer only active lawyers
    // ("Prazo Para" also only those shown in the agenda).
    m_pesquisa->carregaListas(dm, parametro("ListaSomenteAdvAtivos"));
    carregaListasRegistro(dm);
}

void TForm_Agenda::FormShow()
{
    HabilitaOpcoesCumprirPrazo();
    m_corEstrategica.clear();
    if (parametro("CorProcessoEstrategico"))
        m_corEstrategica = core::datamGer().LeParametroTexto(s("CorProcessoEstrategico"));
    m_regraCliente = core::RegraPerfilCliente();
    // The user's profile rule on movement codes restricts the panel's list.
    const db::SqlCondition perfilCodMov = core::WherePerfilRegra(s("mov.Codigo"), core::TipoRegraPerfil(13));
    if (perfilCodMov.positionalSql() != m_perfilCodMov.positionalSql() || perfilCodMov.values() != m_perfilCodMov.values()) {
        m_perfilCodMov = perfilCodMov;
        m_setorListaCodMov.reset();
        AtualizaCodMovPorSetor(DBEdit1->text().trimmed());
    }
    m_pesquisa->defineOpcoesGrade(LeBooleanoLocal(core::LeConfigLocal(s("AGENDAS"), s("ConsultaSimplificadaGrid"))),
                                  LeBooleanoLocal(core::LeConfigLocal(s("AGENDAS"), s("ForcaAtualizacaoGridTempoReal"))));
    if (m_pesquisa->gradeSimplificada()) AplicaGridSimplificado();
    m_pesquisa->ajustaStatusInicial();
}

void TForm_Agenda::preparaGrid(bool historicos)
{
    Q_UNUSED(historicos);
    if (m_layoutsRestaurados) return;
    ui_common::ConfiguraGrid(m_grid);
    const QStringList sondadas = ColunasSondadas();
    ui_common::RestauraLayoutGrid(this, m_grid);
    ReparaLayoutGrid(sondadas);
    m_layoutsRestaurados = true;
}

void TForm_Agenda::HabilitaOpcoesCumprirPrazo()
{
    const bool on = parametro("HabilitaOpcoesCumprirPrazo");
    m_pesquisa->habilitaSubStatusPrazo(on);
    // The history list's status columns.
    m_historicos->mostraStatus(on);
}


// --- entry operations ---

void TForm_Agenda::inicia()
{
    g_pastaEditavel = true;
    m_pesquisa->ajustaStatusInicial();
    preparaGrid(true);
    HabilitaOpcoesCumprirPrazo();
    ui_common::CarregaFiltrosPesquisa(this);
}


// The "checa" filters: open entries due up to today, copies included.
bool TForm_Agenda::escolheAdvogadoChecagem(const QString& advogado)
{
    if (advogado.isEmpty()) {
        fecha();
        return false;
    }
    m_pesquisa->selecionaPrazoPara(advogado);
    return true;
}


bool TForm_Agenda::IniciaExt(const QString& cliente, const QString& advogado, const QString& pasta, const QString& modo,
                             int prazo, int movimentacao, int indiceStatus, int chamador)
{
    preparaGrid(false);
    if (prazo > 0) m_numerosCriados = QString::number(prazo);
    g_pastaEditavel = chamador != 0;
    m_pesquisa->reinicia(pasta);
    m_pesquisa->marcaStatusAbertura(indiceStatus, modo == QLatin1String("prazoPasta"));
    const bool checa = modo == QLatin1String("checa");
    if (checa && !escolheAdvogadoChecagem(advogado)) return false;
    m_pesquisa->defineNumeros(movimentacao, prazo);
    if (!checa) {
        if (!advogado.isEmpty()) m_pesquisa->selecionaPrazoPara(advogado);
        if (!cliente.isEmpty()) m_pesquisa->defineCliente(cliente);
        Abre(false, modo);
    } else {
        m_pesquisa->filtrosChecagem();
        const bool semInseridoPor = TemAjusteAgenda(instalacao(), DiferencaAgenda::PendentesSemInseridoPor);
        if (core::ContaPrazosPendentes(advogado, !semInseridoPor) == 0) {
            fecha();
            return false;
        }
        if (!ui::confirm(s("Existem prazos vencendo ou vencidos. Deseja vê-los agora?"))) {
            fecha();
            return false;
        }
        if (!semInseridoPor) {
            m_pesquisa->periodoChecagem();
            Abre(true, modo);
        } else {
            Abre(false, modo);
        }
    }
    PageControl1->setCurrentIndex(1);
    if (modo == QLatin1String("inserir")) {
        m_contexto = Contexto{cliente, advogado, pasta, modo, prazo, movimentacao, indiceStatus};
        if (!m_listagem->isActive()) Abre(false, modo);
        if (m_listagem->isActive()) {
            m_listagem->append();
            m_listagem->setValue(s("Pasta"), pasta);
            m_listagem->setValue(s("Mov"), movimentacao);
            m_listagem->setValue(s("Advogado"), advogado.isEmpty() ? QVariant() : QVariant(advogado));
            const QString proprio = core::session().lawyerCode;
            m_listagem->setValue(s("Advogado_or"), proprio.isEmpty() ? QVariant() : QVariant(proprio));
            m_listagem->setValue(s("P_Cliente"), cliente.isEmpty() ? QVariant() : QVariant(cliente));
            if (TemAjusteAgenda(instalacao(), DiferencaAgenda::UnidadeRepassada) && !m_unidadeRepassada.isEmpty())
                m_listagem->setValue(s("Unidade"), m_unidadeRepassada);
            if (parametro("DescricaoMovPrazo") && movimentacao > 0) {
                const QVariant d = DescricaoDaMovimentacao(core::database(), movimentacao);
                if (!d.isNull()) m_listagem->setValue(s("Obs"), d);
            }
        }
        QVariantMap valores;
        for (const char* c : {"Pasta", "Mov", "Advogado", "P_Cliente", "Unidade", "Obs"})
            if (m_listagem->isActive() && m_listagem->state() == db::DataSetState::Insert && !m_listagem->value(s(c)).isNull())
                valores.insert(s(c), m_listagem->value(s(c)));
        if (valores.value(s("Mov")).toInt() <= 0) valores.remove(s("Mov"));
        novoRegistro(valores);
    }
    HabilitaOpcoesCumprirPrazo();
    return true;
}

bool TForm_Agenda::IniciaExtGorsk(const QString& advogado, const QString& pasta, const QString& modo, int prazo, int movimentacao)
{
    preparaGrid(false);
    g_pastaEditavel = false;
    m_pesquisa->reinicia(pasta);
    m_pesquisa->ajustaStatusInicial();
    const bool checa = modo == QLatin1String("checa");
    if (checa && !escolheAdvogadoChecagem(advogado)) return false;
    m_pesquisa->defineNumeros(movimentacao, prazo);
    if (checa) {
        m_pesquisa->filtrosChecagem();
        Abre(true, modo);
    }
    PageControl1->setCurrentIndex(1);
    HabilitaOpcoesCumprirPrazo();
    return true;
}

void TForm_Agenda::LimpaFiltros(bool manterLimpo)
{
    ui_common::LimpaFiltrosPesquisa(this, s("PanelFiltros"));
    // The date ranges start again from today (an emptied date is no date).
    for (QDateEdit* d : findChildren<QDateEdit*>()) d->setDate(QDate::currentDate());
    m_pesquisa->limpa();
    if (!manterLimpo) ui_common::CarregaFiltrosPesquisa(this);
}

// --- filters ---




FiltroAgenda TForm_Agenda::filtroAtual(bool incluiInseridoPor) const
{
    FiltroAgenda f;
    m_pesquisa->preencheFiltro(f);
    f.numerosCriados = m_numerosCriados;
    f.usaNovaDistribuicao = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("usa_nova_distribuicao"));
    f.incluiInseridoPor = incluiInseridoPor;
    // Record security keeps the deadlines of the folders the user may see;
    // the profile's client rule keeps its clients.
    const db::SqlCondition visiveis = core::CondicaoVisibilidadePastas(s("SP"));
    if (!visiveis.isEmpty())
        f.seguranca = PrazosDasPastasVisiveis(visiveis);
    if (const auto regra = core::RegraPerfilCliente()) {
        QVariantList codigos;
        for (const QString& c : regra->codigos) codigos << c;
        const db::SqlCondition lista = db::SqlCondition::in(s("Cliente"), codigos);
        f.regraCliente = regra->negada ? lista.negated() : lista;
    }
    f.obsSemEspaco = m_grid->columnByField(s("ObsSemEspaco")) >= 0 &&
                     m_grid->column(m_grid->columnByField(s("ObsSemEspaco"))).visible;
    return f;
}

// --- the search ---

void TForm_Agenda::Abre(bool incluiInseridoPor, const QString& modo)
{
    Q_UNUSED(modo);
    m_listagem->close();
    const PesquisaAgenda p = MontaPesquisaAgenda(filtroAtual(incluiInseridoPor), core::database().dialect());
    if (!p.erro.isEmpty()) {
        ui::warning(p.erro);
        return;
    }
    m_incluiuInseridoPor = p.incluiuInseridoPor;
    m_listagem->setDatabase(core::database());
    m_listagem->setSql(p.sql);
    m_listagem->clearParams();
    for (auto it = p.params.begin(); it != p.params.end(); ++it) m_listagem->setParam(it.key(), it.value());
    try {
        m_listagem->open();
    } catch (const db::DbError& e) {
        ui::warning(s("Ocorreu alguma falha ao carregar a lista de registros.\r") + e.text());
        core::GravaLog({}, {}, e.text());
    }
    static_cast<FiltroLinhas*>(m_filtroLinhas)->refaz();
    if (m_listagem->isActive() && m_listagem->recordCount() > 0) {
        // Positioning: the saved number, its neighbours, else the first row.
        bool achou = false;
        if (m_numeroSalvo > 0)
            for (int n : {m_numeroSalvo, m_numeroSalvo + 1, m_numeroSalvo - 1})
                if ((achou = m_listagem->locate(s("Ident"), n))) break;
        if (!achou) m_listagem->first();
        m_numeroSalvo = m_listagem->value(s("Ident")).toInt();
        const int linha = m_listagem->row();
        const QModelIndex proxy = m_filtroLinhas->mapFromSource(m_modelo->index(linha, 0));
        for (int r = 0; r < m_grid->gridModel()->rowCount(); ++r) {
            const QModelIndex i = m_grid->gridModel()->index(r, 0);
            if (m_grid->gridModel()->data(i, ui_common::GridModel::SourceRowRole).toInt() == proxy.row()) {
                m_grid->setCurrent(i);
                break;
            }
        }
    }
    atualizaContagem();
    depoisDeRolar();
}

void TForm_Agenda::AplicaGridSimplificado()
{
    const bool simples = m_pesquisa->gradeSimplificada();
    m_grid->setFooterVisible(!simples);
}

void TForm_Agenda::atualizaContagem()
{
    const int n = m_pesquisa->gradeSimplificada() || !m_listagem->isActive() ? m_listagem->recordCount()
                                                                             : m_grid->gridModel()->recordCount();
    m_contagem->setText(QString::number(m_listagem->isActive() ? n : 0));
}

void TForm_Agenda::depoisDeRolar()
{
    if (m_estado == Estado::Navegando && !m_mostrando) {
        const int ident = m_listagem->isActive() && !m_listagem->isEmpty() ? m_listagem->value(s("Ident")).toInt() : 0;
        if (ident != m_registro.ident) {
            carregaRegistro(ident);
            carregaCopias();
            AjustaPainelBackOffice();
            DSAgendaVDataChange();
        }
        ajustaBotoesCopia();
        Btapaga->setEnabled(ident > 0);
        AplicaBloqueioProtocolo();
    }
    // The read-mark and gloss buttons arrive with compliance and the back
    // office; their state is worked out here for the focused entry.
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    EntradaLeitura e;
    e.status = m_listagem->value(s("Status")).toInt();
    e.agEos = m_listagem->value(s("Ag_EOS")).toInt();
    e.advogado = m_listagem->value(s("Advogado")).toString();
    e.advogadoOr = m_listagem->value(s("Advogado_or")).toString();
    e.lido = m_listagem->value(s("prazo_lido")).toInt() != 0;
    e.execucao = m_listagem->value(s("Ag_StatusExecucao")).toString();
    e.advogadoUsuario = core::session().lawyerCode;
    e.acessoGlosa = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministradorGlosa), false);
    e.administrador = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false);
    e.marcarNaoLido = parametro("MarcarPrazoNaoLido");
    const BotoesLeitura b = EstadoBotoesLeitura(e, {});
    const auto aplica = [this](const char* nome, bool visivel, bool habilitado) {
        if (auto* w = findChild<QAbstractButton*>(s(nome))) {
            w->setVisible(visivel);
            w->setEnabled(habilitado);
        }
    };
    aplica("btnMarcarLido", b.lidoVisivel, b.lidoHabilitado);
    aplica("btnMarcarNaoLido", b.naoLidoVisivel, b.naoLidoHabilitado);
    // "Glosar Providência" follows the focused entry (a back-office order
    // keeps it disabled).
    btnGlosar->setEnabled(b.glosarHabilitado && !(m_backOffice && m_listagem->value(s("BackOffice")).toInt() == 1));
    ui_common::AplicaRegraComponente(btnGlosar, this);
}

void TForm_Agenda::alertaMovimentacaoExcluida()
{
    if (!parametro("AlertaMovExcluida") || m_listagem->isEditing() || !m_listagem->isActive() || m_listagem->isEmpty()) return;
    const int mov = m_listagem->value(s("Mov")).toInt();
    if (mov <= 0) {
        m_ultimaMovChecada.clear();
        return;
    }
    if (m_ultimaMovChecada == QString::number(mov)) return;
    m_ultimaMovChecada = QString::number(mov);
    try {
        if (!MovimentacaoExiste(core::database(), mov))
            ui::warning(s("A movimentação desse prazo foi excluída!"));
    } catch (const db::DbError&) {
    }
}

void TForm_Agenda::carregaCopias()
{
    const bool temLinha = m_listagem->isActive() && !m_listagem->isEmpty();
    m_painelCopias->carrega(temLinha ? m_listagem->value(s("Ident")) : QVariant());
}

// The owner record opens by screen name; a screen not in this version
// tells the user so.
void TForm_Agenda::abreDono(OrigemDono origem)
{
    if (m_abrindoDono || !m_listagem->isActive() || m_listagem->isEmpty()) return;
    m_abrindoDono = true;
    const struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_abrindoDono};
    db::Database db = core::database();
    const DestinoDono d = DestinoDonoPrazo(db, m_listagem->value(s("Pasta")).toString(),
                                           m_listagem->value(s("P_Cliente")).toString(), origem);
    abreTelaDono(d, window());
}

// The "..." buttons of the grid: the whole observation read-only, titled
// with the column's caption; the folder column opens the owner.
void TForm_Agenda::BotaoColunaClick(const QString& campo)
{
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    if (campo == QLatin1String("Pasta")) {
        abreDono(OrigemDono::BotaoColunaPasta);
        return;
    }
    const db::Field* f = m_listagem->findField(campo);
    ui_common::MostraTexto(m_listagem->value(campo).toString(), f ? f->displayLabel() : campo, this);
}

void abreTelaDono(const DestinoDono& d, QWidget* pai)
{
    QWidget* tela = nullptr;
    switch (d.tela) {
    case TelaDono::Nenhuma:
        return;
    case TelaDono::Cliente:
        tela = ui_common::createScreen(s("TForm_cliente"), pai,
                                       s("AbreCliente(") + d.chave + s(";") + (d.prospect ? s("99") : s("0")) + s(";") +
                                           d.pagina + s(")"));
        break;
    case TelaDono::Consultivo:
        tela = ui_common::createScreen(s("TfrmPastaSimplificada_Consultivo"), pai, s("Procurar(") + d.chave + s(")"));
        break;
    case TelaDono::ContratoHonorarios:
        tela = ui_common::createScreen(s("TForm_Contratos"), pai, s("abreext(") + d.chave + s(")"));
        break;
    case TelaDono::InstrumentoCliente:
        tela = ui_common::createScreen(s("TfrmCadastroContratoCliente"), pai, s("btnProcuraClick(") + d.chave + s(")"));
        break;
    case TelaDono::Pasta:
        // The folder screen already open comes to the front with the folder.
        tela = core::requireService<core::FormPastas>().abreext(d.chave);
        break;
    }
    if (tela) tela->show();
}

// --- buttons ---

void TForm_Agenda::btnProcurarClick()
{
    m_numerosCriados.clear();
    AplicaGridSimplificado();
    m_historicos->fecha();
    Abre(false);
    PageControl1->setCurrentIndex(1);
    m_ordemEscolhida = m_pesquisa->ordemMarcada();
}

void TForm_Agenda::btnLimparClick() { LimpaFiltros(false); }

void TForm_Agenda::MostraPrazosNaoLidos()
{
    if (m_listagem->isEditing()) m_listagem->cancel();
    LimpaFiltros(true);
    m_pesquisa->filtrosNaoLidos(core::session().lawyerCode);
    btnProcurarClick();
}

void TForm_Agenda::SalvarPesquisaClick()
{
    if (!ui::confirm(s("Deseja realmente salvar o filtro de pesquisa padrão ?"), s("Salvar"))) return;
    ui_common::GravaFiltrosPesquisa(this, s("PanelFiltros"));
}

void TForm_Agenda::ExcluirPesquisaClick()
{
    if (!ui::confirm(s("Deseja realmente excluir o filtro de pesquisa padrão ?"), s("Exclusão"))) return;
    ui_common::ApagaFiltrosPesquisa(this);
    btnLimparClick();
}




// --- keys and closing ---

void TForm_Agenda::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_S || e->key() == Qt::Key_R)) {
        ui::executa(this, [&] {
            if (e->key() == Qt::Key_S) {
                if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de prazos ?"), s("ATENÇÃO")))
                    ui_common::GravaLayoutGrid(this, m_grid);
            } else if (ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \rSuas configurações serão apagadas !"),
                                   s("ATENÇÃO"))) {
                ui_common::LimpaLayoutGrid(this, m_grid);
                ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
            }
        });
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QTreeView*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_Agenda::closeEvent(QCloseEvent* e)
{
    ui::executa(this, [this] {
        if (m_layoutAlterado && !m_fechando &&
            ui::confirm(s("O sistema identificou que a ordem das colunas do grid foi alterada, deseja salvar esta ordem ?"),
                        s("** ATENÇÃO **"), ui::PromptKind::Warning))
            ui_common::GravaLayoutGrid(this, m_grid);
        core::GravaConfigLocal(s("AGENDAS"), s("ConsultaSimplificadaGrid"), m_pesquisa->gradeSimplificada() ? s("-1") : s("0"));
        core::GravaConfigLocal(s("AGENDAS"), s("ForcaAtualizacaoGridTempoReal"),
                               m_pesquisa->forcaAtualizacao() ? s("-1") : s("0"));
        m_listagem->close();
        m_layoutsRestaurados = false;
    });
    if (g_instancia == this) g_instancia = nullptr;
    e->accept();
}

void TForm_Agenda::fecha()
{
    m_fechando = true;
    if (g_instancia == this) g_instancia = nullptr;
    // Inside an MDI sub-window the sub-window closes (and frees) the screen.
    if (QWidget* p = parentWidget(); p && p->inherits("QMdiSubWindow"))
        p->close();
    else
        close();
}

// --- compliance and read marks ---

void TForm_Agenda::CkAgoraClick() { MaskEdit1->setVisible(!CkAgora->isChecked()); }

QString TForm_Agenda::CampoDataBackOffice() const { return agenda::CampoDataBackOffice(m_pesquisa->tipoDataFluxo()); }

void TForm_Agenda::BitBtn1Click()
{
    const auto reabilita = [this] {
        BitBtn1->setEnabled(true);
        Btn_MultiPrazos->setEnabled(true);
    };
    const bool temLinhas = m_listagem->isActive() && !m_listagem->isEmpty();
    if (parametro("ConfirmacaoCumprirPrazo") && temLinhas) {
        const int status = m_listagem->value(s("Status")).toInt();
        if (status == 0 && !ui::confirm(s("Deseja realmente cumprir o prazo?"))) {
            reabilita();
            return;
        }
        if (status == 2 && m_listagem->value(s("Prazo_Interm")).toInt() != 0 &&
            !ui::confirm(s("Deseja realmente confirmar o cumprimento do prazo?")))
            return;
    }
    if (!temLinhas) return;
    QDateTime data;
    if (!CkAgora->isChecked()) {
        if (!core::AvisaDataInvalida(MaskEdit1->text())) {
            MaskEdit1->setFocus();
            return;
        }
        data = core::TextoParaDataHora(MaskEdit1->text()).value_or(QDateTime());
    }
    const int ident = m_listagem->value(s("Ident")).toInt();
    m_numeroSalvo = ident;
    const QString codMov = m_listagem->value(s("CodMov")).toString();
    const QString pasta = m_listagem->value(s("Pasta")).toString().trimmed();
    const QString obs = m_listagem->value(s("Obs")).toString();
    const QString advogado = m_listagem->value(s("Advogado")).toString();
    const int agEos = m_listagem->value(s("Ag_EOS")).toInt();
    const int posicao = m_filtroLinhas->mapFromSource(m_modelo->index(m_listagem->row(), 0)).row();

    OpcoesCumprimento o;
    o.instalacao = instalacao();
    o.usuario = usuarioPrazo();
    o.interacao = m_interacaoCumprimento;
    if (!o.interacao.dialogo)
        o.interacao.dialogo = [this](const DialogoCumprimento& d) { return TForm_LiberaAgenda::escolhe(this, d); };
    if (!o.interacao.textoMovimentacao)
        o.interacao.textoMovimentacao = [this](const QString& titulo, const QString& pergunta) {
            return TForm_LiberaAgenda::perguntaTexto(this, titulo, pergunta);
        };
    BitBtn1->setEnabled(false);
    Btn_MultiPrazos->setEnabled(false);
    ResultadoCumprimento r;
    try {
        r = CumprePrazo(core::database(), EntradaCumprimento{ident, codMov, false, data}, o);
    } catch (...) {
        reabilita();
        throw;
    }
    reabilita();
    {
        const QScopedValueRollback<bool> suspenso(m_mostrando, true);
        m_listagem->refresh();
    }
    if (r.cumprido) {
        posiciona(ident);
        QString obsAtual = obs;
        if (!m_listagem->isActive() || m_listagem->isEmpty() || m_listagem->value(s("Ident")).toInt() != ident)
            obsAtual = ObsDoPrazo(core::database(), ident);
        movimentacaoAposCumprimento(r, ident, codMov, pasta, obsAtual, advogado, agEos);
    }
    atualizaGridAposCumprimento(r.novoStatus, posicao);
    MaskEdit1->clear();
    const bool semLinhas = !m_listagem->isActive() || m_filtroLinhas->rowCount() == 0;
    m_historicos->carrega(semLinhas ? ident : m_listagem->value(s("Ident")).toInt());
    if (semLinhas && PrazoExiste(core::database(), ident))
        btnProcurarClick();
}

void TForm_Agenda::movimentacaoAposCumprimento(const ResultadoCumprimento& r, int ident, const QString& codMov,
                                               const QString& pasta, const QString& obs, const QString& advogado, int agEos)
{
    const bool prospect = r.statusCliente == QLatin1String("Suspect") || r.statusCliente == QLatin1String("Prospect");
    if (r.inserirMovimentacao && !pasta.isEmpty() && prospect && !r.pastaExiste) return;
    const QString numero = QString::number(ident);
    const QString explicacao = s("-- MOVIMENTAÇÃO REFERENTE AO PRAZO: ") + numero + s(" -- ");
    if (r.inserirMovimentacao && !pasta.isEmpty() && parametro("HabilitaInsercaoMovCumPrazoSim")) {
        TFrm_Lanc_Movimentacao dlg(core::database(), this);
        ui_common::DesabilitaMinimizar(&dlg);
        dlg.setPasta(pasta);
        dlg.IniciaCumprimento(obs, explicacao, codMov, numero, advogado);
        if (m_exibeLancamento)
            m_exibeLancamento(dlg);
        else
            dlg.exec();
        return;
    }
    const bool opcoes = parametro("HabilitaOpcoesCumprirPrazo");
    const bool abrePasta = AbrePastaAoCumprir(core::database());
    if (!(abrePasta || (opcoes && r.inserirMovimentacao)) || !r.pastaExiste || pasta.isEmpty()) return;
    if (opcoes && !r.inserirMovimentacao && agEos != 1) return;
    if (!opcoes || !r.inserirMovimentacao || agEos == 1) {
        if (ui::prompts().ask(ui::PromptKind::Warning, s("** ATENÇÃO **"), s("Deseja inserir uma movimentação?"),
                              ui::Buttons::YesNo, ui::Answer::Yes) != ui::Answer::Yes)
            return;
    }
    const QString descricao = parametro("InsereMovSemDescPrazo") ? QString() : obs;
    if (core::IDFormPasta(pasta, 9, true) == 3) {
        ui_common::TelaPastaConsultivo* consultivo = nullptr;
        QWidget* tela = ui_common::createScreenWith(s("TfrmPastaSimplificada_Consultivo"), window(), consultivo,
                                                    s("AbrePasta(") + pasta + s(";D)"));
        if (!tela) return;
        tela->show();
        consultivo->IniciaCumprimentoPrazo({ident, codMov, descricao, advogado}, {});
        return;
    }
    core::MovimentacaoPredefinida m;
    m.pasta = pasta;
    m.codMov = codMov;
    m.descricao = descricao;
    m.obsExpl = parametro("RemoveMsgExplCumpPrazo") ? QString() : explicacao;
    m.advogado = advogado;
    if (parametro("InserirDataMovAgendaCump") && !CkAgora->isChecked()) m.data = r.data.date();
    m.mCliente = core::MostraCliMov(codMov);
    m.prazoOrigem = ident;
    core::requireService<core::NovaMovimentacaoPasta>().IniciaNovaMovimentacao(window(), m);
}

// After a compliance: the list is searched again, or (a closed deadline
// that the status filter hides) the rows are read again and, with more
// than 20 rows, the focus goes to the row that followed it.
void TForm_Agenda::atualizaGridAposCumprimento(int novoStatus, int posicao)
{
    const bool todosOuInativos =
        m_pesquisa->statusMarcado(3) || m_pesquisa->statusMarcado(1);
    if (todosOuInativos || novoStatus != 1) {
        AtualizaListaPrazos();
        return;
    }
    static_cast<FiltroLinhas*>(m_filtroLinhas)->refaz();
    const int linhas = m_filtroLinhas->rowCount();
    if (linhas <= 20 || posicao < 0) {
        AtualizaListaPrazos();
        return;
    }
    const int alvo = std::min(posicao, linhas - 1);
    const QModelIndex fonte = m_filtroLinhas->mapToSource(m_filtroLinhas->index(alvo, 0));
    if (!fonte.isValid()) return;
    m_numeroSalvo = db::RecordView(*m_listagem, fonte.row()).value(s("Ident")).toInt();
    posiciona(m_numeroSalvo);
}

void TForm_Agenda::btnLidoClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    const int ident = m_listagem->value(s("Ident")).toInt();
    if (auto* glosar = findChild<QAbstractButton*>(s("btnGlosar"));
        glosar && glosar->isEnabled() && m_listagem->value(s("BackOffice")).toInt() != 0)
        return;
    if (ident <= 0) return;
    if (const auto erro = MarcaLeituraPrazo(core::database(), ident, true, usuarioPrazo(), instalacao())) {
        ui::error(*erro);
        return;
    }
    btnProcurarClick();
    m_numeroSalvo = ident;
    posiciona(ident);
}

void TForm_Agenda::Btn_NaoLidoClick()
{
    if (!parametro("MarcarPrazoNaoLido") || !m_listagem->isActive() || m_listagem->isEmpty() ||
        m_listagem->value(s("prazo_lido")).toInt() == 0)
        return;
    const int ident = m_listagem->value(s("Ident")).toInt();
    if (const auto erro = MarcaLeituraPrazo(core::database(), ident, false, usuarioPrazo(), instalacao())) {
        ui::error(*erro);
        return;
    }
    btnMarcarLido->setVisible(true);
    btnMarcarNaoLido->setVisible(false);
    btnMarcarNaoLido->setEnabled(false);
    btnProcurarClick();
    m_numeroSalvo = ident;
    posiciona(ident);
}

// The bulk dialog ("TFrm_Agenda_MultiSelecao") with the numbers the grid shows.
void TForm_Agenda::Btn_MultiPrazosClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    const int atual = m_listagem->value(s("Ident")).toInt();
    QStringList numeros;
    {
        const QScopedValueRollback<bool> suspenso(m_mostrando, true);
        for (int i = 0; i < m_filtroLinhas->rowCount(); ++i) {
            const QModelIndex fonte = m_filtroLinhas->mapToSource(m_filtroLinhas->index(i, 0));
            numeros << QString::number(db::RecordView(*m_listagem, fonte.row()).value(s("Ident")).toInt());
        }
    }
    QWidget* tela = ui_common::createScreen(s("TFrm_Agenda_MultiSelecao"), this, s("Abre(") + numeros.join(QLatin1Char(',')) + s(")"));
    if (!tela) return;
    ui_common::showModal(tela);
    Abre(m_incluiuInseridoPor);
    m_numeroSalvo = atual;
    posiciona(atual);
}

} // namespace lavrix::agenda
