/*
 * Builds the contract report dialog, turns its choices into one filter and shows one of two
 * reports. The constructor lays out the controls through monta, adjusts them to the session and
 * installation, and then sets the first visibility of the parties option. The preview button
 * checks the dates, takes the filter once and hands it to the analytic report or to the listing.
 * Both paths read the database, fill the same kind of header and end in ExibeRelatorio. m_corlan,
 * set before the controls are built, decides whether the analytic path exists at all.
 */
#include "case_utilities/screens/trelfrmcontrato.h"

#include "case_utilities/screens/controlesrelpastas.h"
#include "case_utilities/data/contatoscrmdados.h"
#include "case_utilities/reports/relatoriocontratos.h"
#include "case_utilities/rules/relcontrato.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/empresarelatorio.h"
#include "shell/main/instalacao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

// Captions with accented letters pass through here, so the source bytes are decoded as UTF-8.
QString sRelCtTela(const char* t) { return QString::fromUtf8(t); }

// Names the widget and returns the same pointer, so creation and naming fit in one expression.
// Object names matter here: findChild looks some controls up by them.
template <class T>
T* nomeRelCt(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The key kept as item data, not the text on screen. With nothing selected currentData is invalid
// and the result is an empty string.
QString chaveRelCt(const QComboBox* c) { return c->currentData().toString(); }

// Gives an invalid date for a blank or partly filled field and for a day that does not exist, such
// as 31 February. The format must stay in step with the input mask set in monta.
QDate dataRelCtTela(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

// Read at the first show and written by previewListagem. Both sides must use the same pair, and
// changing it makes choices already saved unreachable.
const QString kSecaoRelCt = QStringLiteral("RelListagemContrato");
const QString kChaveRelCt = QStringLiteral("ApresentaParte1Parte2");

} // namespace

TRelFrmContrato::TRelFrmContrato(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RelFrmContrato"));
    setWindowTitle(sRelCtTela("Relatório de Contratos"));
    setModal(true);
    // Closing destroys the dialog, so it must be created with new, and a pointer to it is no
    // longer valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_corlan = core::datamGer().instalacao() == QLatin1String("Corlan");
    // Everything below uses the control pointers that monta assigns, so it has to run first.
    monta();
    // The unit for users who may see every unit, preset to the user's own.
    const core::Session& s = core::session();
    DblUnidade->setEnabled(s.allUnits);
    // The button belonging to the unit list follows the same right as the list. It is found by
    // name, "spl" plus the name of the list, and skipped if absent.
    if (auto* b = findChild<QToolButton*>(QStringLiteral("splDblUnidade"))) b->setEnabled(s.allUnits);
    if (!s.unit.isEmpty()) {
        const int i = DblUnidade->findData(s.unit);
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }
    // Outside Corlan both boxes are hidden but stay checked from monta. Their state therefore
    // means nothing there, and code that picks the report must test m_corlan as well.
    chbAnalitico->setVisible(m_corlan);
    chbCorrecao->setVisible(m_corlan);
    const QString perfil = core::datamGer().instalacao();
    // Only the caption changes in these installations; the choice still fills the empreendimento
    // field of the filter.
    if (perfil == QLatin1String("QuillonSP") || perfil == QLatin1String("QuillonBH"))
        Label77->setText(sRelCtTela("Classificação"));
    // The analytic box was checked before its signal was connected, so the visibility that depends
    // on it has to be set once by hand.
    chbAnaliticoClick();
    ui_common::AplicaRegrasTela(this);
}

// Thin wrapper that decodes the caption and leaves the building to the shared helper. The
// constructor and monta later find the helper's companions by name, "lbl" or "spl" plus nome, so
// renaming a list here also means changing those searches.
QComboBox* TRelFrmContrato::lookup(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome,
                                   const char* rotulo, const ListaRelContrato& itens)
{
    return LookupRelPastas(pai, g, linha, coluna, nome, sRelCtTela(rotulo), itens);
}

// Creates and names the controls, fills the choice lists from the database and connects the
// signals last, so that setting initial values triggers no handler. Item order in CrBox,
// ComboBox1, RadioGroup1 and indiceB is part of the contract with filtro, which passes on
// positions rather than texts.
void TRelFrmContrato::monta()
{
    db::Database& db = core::database();
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = nomeRelCt(new QGroupBox(QStringLiteral("Filtros"), this), "GroupBox1");
    auto* g = new QGridLayout(filtros);

    g->addWidget(new QLabel(QStringLiteral("Contrato com"), filtros), 0, 0);
    CrBox = nomeRelCt(new QComboBox(filtros), "CrBox");
    CrBox->addItems({QStringLiteral("Todos"), QStringLiteral("Clientes"), QStringLiteral("Fornecedores")});
    g->addWidget(CrBox, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente/Fornecedor"), filtros), 0, 2);
    Edit3 = nomeRelCt(new QLineEdit(filtros), "Edit3");
    SpeedButtonCli = nomeRelCt(new QToolButton(filtros), "SpeedButtonCli");
    SpeedButtonCli->setText(QStringLiteral("C"));
    SpeedButtonCli->setToolTip(QStringLiteral("Procura Cliente"));
    SpeedButtonFor = nomeRelCt(new QToolButton(filtros), "SpeedButtonFor");
    SpeedButtonFor->setText(QStringLiteral("F"));
    SpeedButtonFor->setToolTip(QStringLiteral("Procura Fornecedor"));
    auto* hc = new QHBoxLayout;
    hc->addWidget(Edit3, 1);
    hc->addWidget(SpeedButtonCli);
    hc->addWidget(SpeedButtonFor);
    g->addLayout(hc, 0, 3);

    g->addWidget(new QLabel(sRelCtTela("Número"), filtros), 1, 0);
    proc = nomeRelCt(new QLineEdit(filtros), "proc");
    proc->setMaxLength(30);
    g->addWidget(proc, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Status"), filtros), 1, 2);
    ComboBox1 = nomeRelCt(new QComboBox(filtros), "ComboBox1");
    ComboBox1->addItems({QStringLiteral("Aguard. Assinatura"), QStringLiteral("Em Vigencia"), QStringLiteral("Renovado"),
                         QStringLiteral("Encerrado"), QStringLiteral("Rescindido"), QStringLiteral("Todos")});
    ComboBox1->setCurrentIndex(5);
    g->addWidget(ComboBox1, 1, 3);

    DBLookupComboBox2 = lookup(filtros, g, 2, 0, "DBLookupComboBox2", "Tipo do contrato", LeTiposContratoRel(db));
    DBLookupComboBox1 = lookup(filtros, g, 2, 2, "DBLookupComboBox1", "Responsável", LeAdvogadosAtivosRel(db));
    DblUnidade = lookup(filtros, g, 3, 0, "DblUnidade", "Unidade", LeUnidadesCrm(db));
    dblGrupoFinPesq = lookup(filtros, g, 3, 2, "dblGrupoFinPesq", "Grupo Financeiro", LeGruposFinanceirosCrm(db));
    dblEmpPesq = lookup(filtros, g, 4, 0, "dblEmpPesq", "Empreendimento", LeEmpreendimentosCrm(db));
    // The label was created inside the helper, so it is fetched by name for the constructor to
    // change its caption.
    Label77 = findChild<QLabel*>(QStringLiteral("lbldblEmpPesq"));

    udata = nomeRelCt(new QCheckBox(QStringLiteral("Usar Datas"), filtros), "udata");
    g->addWidget(udata, 5, 0);
    auto* hd = new QHBoxLayout;
    hd->addWidget(new QLabel(QStringLiteral("Data"), filtros));
    RadioGroup1 = nomeRelCt(new QComboBox(filtros), "RadioGroup1");
    RadioGroup1->addItems({sRelCtTela("Início"), QStringLiteral("Fim"), QStringLiteral("Assinatura")});
    hd->addWidget(RadioGroup1);
    MaskEdit1 = nomeRelCt(new QLineEdit(filtros), "MaskEdit1");
    MaskEdit2 = nomeRelCt(new QLineEdit(filtros), "MaskEdit2");
    hd->addWidget(new QLabel(sRelCtTela("Início"), filtros));
    hd->addWidget(MaskEdit1);
    hd->addWidget(new QLabel(QStringLiteral("Fim"), filtros));
    hd->addWidget(MaskEdit2);
    // With this mask an untouched field still returns its slashes, so a test for empty text would
    // not detect a missing date. datasValidas checks the parsed date instead.
    for (QLineEdit* e : {MaskEdit1, MaskEdit2}) {
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->setMaximumWidth(100);
    }
    hd->addStretch(1);
    g->addLayout(hd, 5, 1, 1, 3);
    raiz->addWidget(filtros);

    auto* opcoes = nomeRelCt(new QWidget(this), "Panel1");
    auto* go = new QGridLayout(opcoes);
    go->addWidget(new QLabel(QStringLiteral("Listar por"), opcoes), 0, 0);
    indiceB = nomeRelCt(new QComboBox(opcoes), "indiceB");
    indiceB->addItems({sRelCtTela("Número"), QStringLiteral("Cliente/Fornecedor"), QStringLiteral("Data Fim"),
                       QStringLiteral("Data Inicio"), sRelCtTela("Responsável"), QStringLiteral("Tipo"),
                       QStringLiteral("Status"), QString()});
    // The list opens with no order chosen, which filtro passes on as -1. The blank last item is a
    // separate choice and gives 7.
    indiceB->setCurrentIndex(-1);
    go->addWidget(indiceB, 0, 1);
    Chq_Apresentar_Partes =
        nomeRelCt(new QCheckBox(QStringLiteral("Apresentar Parte 1 e Parte 2 do contrato"), opcoes), "Chq_Apresentar_Partes");
    go->addWidget(Chq_Apresentar_Partes, 0, 2);
    chbAnalitico = nomeRelCt(new QCheckBox(sRelCtTela("Relatório Analítico"), opcoes), "chbAnalitico");
    chbAnalitico->setChecked(true);
    go->addWidget(chbAnalitico, 1, 0, 1, 2);
    chbCorrecao = nomeRelCt(new QCheckBox(sRelCtTela("Aplicar correção nos valores"), opcoes), "chbCorrecao");
    chbCorrecao->setChecked(true);
    go->addWidget(chbCorrecao, 1, 2);
    chkBoxFrenteVerso = nomeRelCt(new QCheckBox(QStringLiteral("Imprime Frente/Verso "), opcoes), "chkBoxFrenteVerso");
    go->addWidget(chkBoxFrenteVerso, 2, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    BtnConfigura = nomeRelCt(new QPushButton(QStringLiteral("&Configura"), opcoes), "BtnConfigura");
    BtnConfigura->setVisible(false);
    BitBtn4 = nomeRelCt(new QPushButton(QStringLiteral("&Preview"), opcoes), "BitBtn4");
    BitBtn2 = nomeRelCt(new QPushButton(QStringLiteral("&Cancela"), opcoes), "BitBtn2");
    botoes->addStretch(1);
    botoes->addWidget(BtnConfigura);
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn2);
    go->addLayout(botoes, 3, 0, 1, 3);
    raiz->addWidget(opcoes);

    // Client and supplier searches write to the same field, so it holds a single code, whichever
    // button was used last. CrBox is not touched by either.
    ui::conecta(SpeedButtonCli, &QToolButton::clicked, this, [this] {
        Edit3->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), Edit3->text()));
    });
    ui::conecta(SpeedButtonFor, &QToolButton::clicked, this, [this] {
        Edit3->setText(ui_common::escolheCodigo(QStringLiteral("Iniciafor"), Edit3->text()));
    });
    ui::conecta(chbAnalitico, &QCheckBox::toggled, this, [this] { chbAnaliticoClick(); });
    ui::conecta(BtnConfigura, &QPushButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog d(&impressora, this);
        d.exec();
    });
    ui::conecta(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

// The setup runs at the first show only. A later show event would otherwise reload the saved
// parties option over what the user has ticked since.
void TRelFrmContrato::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    // Set before the calls below, so a show event raised by one of them would not start the setup
    // again.
    m_mostrada = true;
    ui_common::DesabilitaMinimizar(this);
    Chq_Apresentar_Partes->setChecked(core::LeConfigLocalLogico(kSecaoRelCt, kChaveRelCt));
    ui_common::ConfiguraComponentes(this);
}

// A focused push button is left out, so that Enter there still reaches QDialog and can activate
// the button.
void TRelFrmContrato::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Runs at construction and at each toggle of the analytic box. The option is hidden only when the
// analytic report would be the one shown, that is, in Corlan with the box checked.
void TRelFrmContrato::chbAnaliticoClick()
{
    // The parties belong to the listing only.
    Chq_Apresentar_Partes->setVisible(!(m_corlan && chbAnalitico->isChecked()));
}

// Reads the controls without checking them. When usarDatas is false the two dates may be invalid,
// so they should be used only together with that flag.
FiltroRelContrato TRelFrmContrato::filtro() const
{
    FiltroRelContrato f;
    f.clifor = Edit3->text().trimmed();
    f.contratoCom = CrBox->currentIndex();
    f.numero = proc->text().trimmed();
    f.status = ComboBox1->currentIndex() <= 4 ? ComboBox1->currentIndex() : -1;
    f.tipo = chaveRelCt(DBLookupComboBox2);
    f.responsavel = chaveRelCt(DBLookupComboBox1);
    f.unidade = chaveRelCt(DblUnidade);
    // An empty key converts to 0, so 0 stands for no choice in these two numeric fields.
    f.grupoFinanceiro = chaveRelCt(dblGrupoFinPesq).toInt();
    f.empreendimento = chaveRelCt(dblEmpPesq).toInt();
    f.usarDatas = udata->isChecked();
    // The enum must follow the order of RadioGroup1: start, end, signature. The bound turns a
    // missing selection, -1, into 0, the start date.
    f.campoData = static_cast<DataRelContrato>(qBound(0, RadioGroup1->currentIndex(), 2));
    f.dataI = dataRelCtTela(MaskEdit1);
    f.dataF = dataRelCtTela(MaskEdit2);
    f.ordem = indiceB->currentIndex();
    return f;
}

// With the dates switched off nothing is checked, whatever the fields hold. Otherwise both dates
// are required, and the first bad one is reported and ends the check.
bool TRelFrmContrato::datasValidas() const
{
    if (!udata->isChecked()) return true;
    for (const QLineEdit* e : {MaskEdit1, MaskEdit2}) {
        if (!dataRelCtTela(e).isValid()) {
            ui::error(QStringLiteral("'%1' não é uma data válida").arg(e->text()));
            return false;
        }
    }
    return true;
}

// An invalid date stops here, before anything is read or saved. The filter is taken once, so the
// data and the header of a report describe the same choices.
void TRelFrmContrato::BitBtn4Click()
{
    if (!datasValidas()) return;
    const FiltroRelContrato f = filtro();
    if (m_corlan && chbAnalitico->isChecked())
        previewAnalitico(f);
    else
        previewListagem(f);
}

namespace {

// The company name from the installation profile wins, and the name read for the chosen unit
// serves only when the profile has none. The address comes from the installation, while the CNPJ
// and logo come with the unit's data. The CNPJ is left blank when removerCnpj asks for it.
CabecalhoRelContrato cabecalhoDaTelaRelCt(const FiltroRelContrato& f, bool duplex)
{
    const shell::EmpresaRelatorio e = shell::LeEmpresaRelatorio(f.unidade);
    CabecalhoRelContrato c;
    c.empresa = shell::programa().perfil.RazaoSocial.isEmpty() ? e.nome : shell::programa().perfil.RazaoSocial;
    c.endereco = shell::programa().enderecoEmpresa;
    c.cnpj = e.removerCnpj ? QString() : e.cnpj;
    c.logo = e.logo;
    c.posicaoLogo = core::PosicaoLogo::doSistema();
    c.duplex = duplex;
    return c;
}

} // namespace

void TRelFrmContrato::previewAnalitico(const FiltroRelContrato& f)
{
    RelAnalitico dados = LeRelAnalitico(core::database(), f);
    // The correction changes dados in place, so it has to come before the report is built from it.
    // The conversion goes in as a callback, with today as the target date.
    if (chbCorrecao->isChecked())
        CorrigeValoresAnalitico(dados, QDate::currentDate(), [](const QString& i, const QDate& o, const QDate& d, Currency v) {
            return core::Fun_CorrigeValorMoeda(i, o, d, v);
        });
    CabecalhoRelContrato c = cabecalhoDaTelaRelCt(f, chkBoxFrenteVerso->isChecked());
    // The typed text can be printed as it stands, because datasValidas has already accepted both
    // fields when the dates are in use.
    c.periodo = f.usarDatas ? sRelCtTela("Período: de ") + MaskEdit1->text() + sRelCtTela(" até ") + MaskEdit2->text()
                            : sRelCtTela("Período não informado");
    auto r = RelAnaliticoContratos(c, dados);
    ui_common::ExibeRelatorio(*r, QStringLiteral("Listagem de Contratos"));
}

void TRelFrmContrato::previewListagem(const FiltroRelContrato& f)
{
    // Read once, so the saved setting and the printed report agree. The choice is remembered only
    // when a listing is previewed, not when the dialog is cancelled.
    const bool partes = Chq_Apresentar_Partes->isChecked();
    // A failure to remember the choice is of no consequence.
    core::GravaConfigLocal(kSecaoRelCt, kChaveRelCt, partes ? QStringLiteral("-1") : QStringLiteral("0"));
    const QList<LinhaRelContrato> linhas = LeListagemContratos(core::database(), f);
    CabecalhoRelContrato c = cabecalhoDaTelaRelCt(f, chkBoxFrenteVerso->isChecked());
    c.partes = partes;
    auto r = RelListagemContratos(c, linhas);
    ui_common::ExibeRelatorio(*r, sRelCtTela("RELATÓRIO DE CONTRATOS"));
}

} // namespace lavrix::case_utilities
