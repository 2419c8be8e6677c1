/*
 * Builds the folder record's own part of the "Processo" page: the status radio buttons, state and
 * district, the loss header and the four numbered instance slots. The editors are bound straight
 * to the columns of the screen's Tpastas record set, so they and the click handlers share one row
 * and one edit state. The constructor opens the lookup lists, builds the widgets and then listens
 * to the record set; its signals lead to atualiza, which derives visibility from the row. Handlers
 * that change the row first go through editaPasta. Most clear buttons leave the edit pending,
 * while two of them save at once.
 */
#include "folders/lawsuits/abaprocessopasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/safesave.h"
#include "folders/lawsuits/seletoresprocesso.h"
#include "folders/record/contextopasta.h"
#include "folders/screen/montafiltrolimitevaras.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "platform/text/texthelpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// The process statuses: caption and stored value.
const struct {
    const char* legenda;
    // Plain Latin-1 text that also becomes part of the button's object name and its "valor"
    // property; atualiza compares it exactly with the trimmed StatusPrc, so a changed spelling
    // here would leave stored rows with no button checked.
    const char* valor;
} kStatus[] = {{"Não aplicável", "ND"}, {"Ativo", "Ativo"}, {"Suspenso", "Suspenso"}, {"Encerrado", "Encerrado"}};

// The columns of legacy slot n (1 to 4).
QString coluna(const char* base, int n) { return QString::fromLatin1(base) + QString::number(n); }
// Slot 1's date column is spelled differently from the rest, so the name can't come from coluna: 1
// gives "Dt_distr_1", 3 gives "Dt_Distr_3".
QString colunaData(int n) { return n == 1 ? s("Dt_distr_1") : s("Dt_Distr_") + QString::number(n); }

// Makes a narrow one-letter button owned by pai. The caller still has to put it in a layout and
// connect its click.
QPushButton* limpador(const char* nome, const char* legenda, QWidget* pai)
{
    auto* b = new QPushButton(s(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFixedWidth(24);
    return b;
}

} // namespace

// The order matters: the setting and the lookup lists must be ready before monta, which chooses
// widgets by the one and binds choosers to the others. The signals are connected after the widgets
// exist, and the closing atualiza shows the row that is already current, for which no signal may
// come.
AbaProcessoPasta::AbaProcessoPasta(ContextoPasta& tela, QWidget* parent) : QObject(parent), m_tela(tela)
{
    // Read once, because monta builds different division editors for each value; a later change of
    // the setting has no effect on this object.
    m_varaSeparada = core::datamGer().sistemaLogico(s("vara_separada"));
    db::Database db = tela.pastas().database();
    // Opens one read-only lookup list on the folder's database. A failure in one list is contained
    // here, so the remaining lists still open and the page is still built.
    const auto lista = [&](db::RecordSet& rs, const QString& sql) {
        rs.setDatabase(db);
        rs.setSql(sql);
        rs.setReadOnly(true);
        try {
            rs.open();
        } catch (const std::exception&) {
            // a registry this database lacks leaves its chooser empty
        }
    };
    // Codes that end in a period are left out: "15" is offered, "15." is not. Since this list also
    // resolves descriptions and limits by code, a folder that holds such a code finds no row in
    // it.
    lista(m_tribunais, s("SELECT Codigo, Descricao, Comarca, T_Setor, Tipo, Limite FROM Rirod_Tribunais "
                         "WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    lista(m_varas, s("SELECT Codigo, Descricao, Tipo, Vara FROM rirod_varas ORDER BY Descricao"));
    lista(m_tiposVara, s("SELECT Codigo, Descricao FROM rirod_tipovara ORDER BY Descricao"));
    lista(m_capitais, s("SELECT Cidade, UF FROM Rirod_Capitais ORDER BY Cidade"));
    // The table is tested for first, so a database without it runs no failing query; m_sucesso
    // then stays closed and its chooser has no rows.
    if (db.tableExists(s("Rirod_P_Sucesso"))) lista(m_sucesso, s("SELECT Codigo, Descricao FROM Rirod_P_Sucesso ORDER BY Descricao"));
    // A screen without this page gets no widgets, and atualiza then stops at its first test.
    if (QWidget* pagina = tela.paginaAba(s("Processo"))) monta(pagina);
    Tpastas& p = tela.pastas();
    connect(&p, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { atualiza(); });
    connect(&p, &db::RecordSet::currentChanged, this, [this](int) { atualiza(); });
    // A null field is treated as a change of unknown extent and refreshes too. Edits to other
    // columns are ignored, since the status is the only column atualiza reads.
    connect(&p, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name().compare(s("StatusPrc"), Qt::CaseInsensitive) == 0) atualiza();
    });
    atualiza();
}

// True only when the current folder has a non-blank Codigo_Comp. The two slot buttons ask this
// before editaPasta, so a folder still without a code is not even put into edit.
bool AbaProcessoPasta::pastaCodificada() const
{
    Tpastas& p = m_tela.pastas();
    return p.isActive() && p.recordCount() > 0 && !texto(p.value(s("Codigo_Comp"))).trimmed().isEmpty();
}

// Makes sure the folder row can be written, keeping an edit or insert that is already open. The
// state is read again after edit(), so an edit that did not start comes back as false and the
// caller must write nothing.
bool AbaProcessoPasta::editaPasta()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return false;
    if (!p.isEditing()) p.edit();
    return p.isEditing();
}

// Turns the chooser's zero-based index into a slot number: index 2 is slot 3. With nothing
// selected the index is -1 and the result 0, which callers reject with n < 1.
int AbaProcessoPasta::slotEscolhido() const { return cbxInstancias ? cbxInstancias->currentIndex() + 1 : 0; }

void AbaProcessoPasta::monta(QWidget* pagina)
{
    // A widget holds just one layout, so the page's vertical layout is reused when it has one and
    // the panels are added below what is already there.
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    Tpastas* p = &m_tela.pastas();
    auto* topo = new QWidget(pagina);
    topo->setObjectName(s("pnlProcessoPasta"));
    auto* th = new QHBoxLayout(topo);
    th->setContentsMargins(0, 0, 0, 0);

    // Process status.
    DBRadioGroup1 = new QGroupBox(s("Status do Processo"), topo);
    DBRadioGroup1->setObjectName(s("DBRadioGroup1"));
    auto* rh = new QHBoxLayout(DBRadioGroup1);
    m_status = new QButtonGroup(this);
    for (const auto& st : kStatus) {
        auto* r = new QRadioButton(s(st.legenda), DBRadioGroup1);
        r->setObjectName(s("rbStatusPrc") + QString::fromLatin1(st.valor));
        r->setProperty("valor", QString::fromLatin1(st.valor));
        m_status->addButton(r);
        rh->addWidget(r);
        // clicked is emitted for user action only, not for setChecked, so atualiza can set the
        // buttons without writing the status back. The click also runs the exit step, so the state
        // flags follow at once.
        ui::conecta(r, &QRadioButton::clicked, this, [this, r](bool) {
            DBRadioGroup1Click(r->property("valor").toString());
            DBRadioGroup1Exit();
        });
    }
    th->addWidget(DBRadioGroup1);

    // The folder's state and district.
    pnlUFComarca = new QWidget(topo);
    pnlUFComarca->setObjectName(s("pnlUFComarca"));
    auto* uh = new QHBoxLayout(pnlUFComarca);
    uh->addWidget(new QLabel(s("UF:"), pnlUFComarca));
    auto* edtUF = new QLineEdit(pnlUFComarca);
    edtUF->setObjectName(s("edtUFPasta"));
    edtUF->setMaximumWidth(40);
    db::bindEdit(edtUF, p, s("UF"));
    uh->addWidget(edtUF);
    uh->addWidget(new QLabel(s("Comarca:"), pnlUFComarca));
    auto* comarca = new ui_common::ListaRestrita(pnlUFComarca);
    comarca->setObjectName(s("DBLookupComboBox6"));
    DBLookupComboBox6 = comarca;
    db::bindLookupCombo(comarca, p, s("Comarca"), &m_capitais, s("Cidade"), s("Cidade"));
    // Limits the districts to the folder's state: with UF "SP" a city listed under "RJ" is hidden.
    // A blank UF shows the whole list, and a city whose state can't be found stays visible rather
    // than disappearing.
    comarca->setFiltro([this, comarca](int linha) {
        const QString uf = texto(m_tela.pastas().value(s("UF"))).trimmed();
        if (uf.isEmpty()) return true;
        const QString daLinha = texto(m_capitais.lookup(s("Cidade"), {comarca->itemData(linha)}, s("UF"))).trimmed();
        return daLinha.isEmpty() || daLinha == uf;
    });
    uh->addWidget(comarca, 1);
    auto* btnLimpaComarca = limpador("btnLimpaComarca", "X", pnlUFComarca);
    uh->addWidget(btnLimpaComarca);
    th->addWidget(pnlUFComarca, 1);
    topo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    v->addWidget(topo);

    // Header: probability of loss, monitoring rule, probable value.
    PanelPP = new QWidget(pagina);
    PanelPP->setObjectName(s("PanelPP"));
    auto* ph = new QHBoxLayout(PanelPP);
    ph->setContentsMargins(0, 0, 0, 0);
    ph->addWidget(new QLabel(s("Possib. de Perda:"), PanelPP));
    cbxPsucesso = new QComboBox(PanelPP);
    cbxPsucesso->setObjectName(s("cbxPsucesso"));
    db::bindLookupCombo(cbxPsucesso, p, s("Psucesso"), &m_sucesso, s("Codigo"), s("Descricao"));
    ph->addWidget(cbxPsucesso, 1);
    auto* SpeedButton7 = limpador("SpeedButton7", "X", PanelPP);
    ph->addWidget(SpeedButton7);
    ph->addWidget(new QLabel(s("Regra Vigilo:"), PanelPP));
    auto* edtRegra = new QLineEdit(PanelPP);
    edtRegra->setObjectName(s("edtCodRegra"));
    edtRegra->setReadOnly(true);
    edtRegra->setMaximumWidth(80);
    db::bindEdit(edtRegra, p, s("Cod_Regra"));
    ph->addWidget(edtRegra);
    auto* SpeedButton6 = limpador("SpeedButton6", "X", PanelPP);
    ph->addWidget(SpeedButton6);
    ph->addWidget(new QLabel(s("Data Cálculo:"), PanelPP));
    auto* dtCalc = new QDateEdit(PanelPP);
    dtCalc->setObjectName(s("edtDtCalcPrevisto"));
    dtCalc->setDisplayFormat(s("dd/MM/yyyy"));
    db::bindDateEdit(dtCalc, p, s("Dt_CalcPrevisto"));
    ph->addWidget(dtCalc);
    auto* SpeedButton76 = limpador("SpeedButton76", "X", PanelPP);
    SpeedButton76->setVisible(false);
    ph->addWidget(SpeedButton76);
    ph->addWidget(new QLabel(s("Valor provável:"), PanelPP));
    auto* edtValor = new QLineEdit(PanelPP);
    edtValor->setObjectName(s("edtValorPCausa"));
    db::bindEdit(edtValor, p, s("ValorPCausa"));
    ph->addWidget(edtValor);
    auto* SpeedButton66 = limpador("SpeedButton66", "C", PanelPP);
    SpeedButton66->setVisible(false);
    ph->addWidget(SpeedButton66);
    // Not bound to a column: the corrected figure is for display and is never stored in the
    // folder. It stays hidden until SpeedButton66Click fills it.
    edtValorPCorrigido = new QLineEdit(PanelPP);
    edtValorPCorrigido->setObjectName(s("edtValorPCorrigido"));
    edtValorPCorrigido->setReadOnly(true);
    edtValorPCorrigido->setVisible(false);
    ph->addWidget(edtValorPCorrigido);
    PanelPP->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    v->addWidget(PanelPP);

    // Legacy instance slots.
    Pprocesso = new QGroupBox(s("Instâncias"), pagina);
    Pprocesso->setObjectName(s("Pprocesso"));
    auto* g = new QGridLayout(Pprocesso);
    const QStringList titulos{s("Instância"), s("Nº do processo"), s("Distribuição"), s("Tribunal"), s("Vara")};
    for (int c = 0; c < titulos.size(); ++c) g->addWidget(new QLabel(titulos[c], Pprocesso), 0, c);
    for (int n = 1; n <= 4; ++n) {
        g->addWidget(new QLabel(QString::number(n) + s("a. Inst"), Pprocesso), n, 0);
        auto* num = new QLineEdit(Pprocesso);
        num->setObjectName(s("edtNumPrc") + QString::number(n));
        db::bindEdit(num, p, coluna("NumPrc", n));
        if (n <= 2) {
            // The court's consultation of the first two slots' numbers.
            auto* h = new QHBoxLayout;
            h->setSpacing(2);
            h->addWidget(num, 1);
            auto* site = new QToolButton(Pprocesso);
            site->setObjectName(s(n == 1 ? "SpeedButton79" : "SpeedButton80"));
            site->setText(s("www"));
            site->setToolTip(s("Siga para o website do Tribunal de Justiça"));
            // The number and state are read at click time, so the button follows the folder that
            // is current then; n is captured by value because the loop variable is gone by that
            // time. A null number opens nothing.
            ui::conecta(site, &QToolButton::clicked, this, [this, n] {
                Tpastas& pasta = m_tela.pastas();
                const QVariant numero = pasta.value(coluna("NumPrc", n));
                if (numero.isNull()) return;
                ui_common::AbreConsultaTribunal(numero.toString(), texto(pasta.value(s("UF"))), QString(), n);
            });
            h->addWidget(site);
            g->addLayout(h, n, 1);
        } else {
            g->addWidget(num, n, 1);
        }
        auto* data = new QDateEdit(Pprocesso);
        data->setObjectName(s("edtDtDistr") + QString::number(n));
        data->setDisplayFormat(s("dd/MM/yyyy"));
        db::bindDateEdit(data, p, colunaData(n));
        g->addWidget(data, n, 2);
        auto* trib = new QComboBox(Pprocesso);
        trib->setObjectName(s("cbxTribunal_") + QString::number(n));
        db::bindLookupCombo(trib, p, coluna("Tribunal_", n), &m_tribunais, s("Codigo"), s("Descricao"));
        g->addWidget(trib, n, 3);
        // With the separate-division setting a slot edits a type and a number (cod_varas_n and
        // num_varas_n); otherwise it edits one division code in Varas_n.
        if (m_varaSeparada) {
            auto* h = new QHBoxLayout;
            auto* tipo = new QComboBox(Pprocesso);
            tipo->setObjectName(s("dblCVaras") + QString::number(n));
            db::bindLookupCombo(tipo, p, coluna("cod_varas_", n), &m_tiposVara, s("Codigo"), s("Descricao"));
            auto* nv = new QLineEdit(Pprocesso);
            nv->setObjectName(s("edtNVaras") + QString::number(n));
            nv->setMaximumWidth(50);
            db::bindEdit(nv, p, coluna("num_varas_", n));
            h->addWidget(tipo, 1);
            h->addWidget(nv);
            g->addLayout(h, n, 4);
        } else {
            // The slot's divisions within its court's limits.
            auto* vara = new ui_common::ListaRestrita(Pprocesso);
            // The names are not consecutive: slots 1 to 3 give 28, 29 and 30, while slot 4 gives
            // 39.
            vara->setObjectName(s("DBLookupComboBox") + QString::number(n == 4 ? 39 : 27 + n));
            db::bindLookupCombo(vara, p, coluna("Varas_", n), &m_varas, s("Codigo"), s("Descricao"));
            // Shared by the two lambdas below: the preparation step writes the limits and the row
            // filter reads them. It is created inside the loop, so each slot keeps the limits of
            // its own court, and it lives as long as the lambdas do.
            auto limite = std::make_shared<FiltroLimiteVaras>();
            // The limits are worked out from the slot's present court each time the list is
            // prepared, as the court may have changed since. This also keeps the parsing out of
            // the filter, which runs per row.
            vara->setPreparo([this, limite, n] {
                const QString t = texto(m_tela.pastas().value(coluna("Tribunal_", n))).trimmed();
                *limite = MontaFiltroLimiteVaras(texto(m_tribunais.lookup(s("Codigo"), {t}, s("Limite"))));
            });
            vara->setFiltro([this, vara, limite](int linha) {
                // The combo row carries only the division's code, so its type and number are
                // fetched from m_varas by that code before the limits are tested.
                const QVariant c = vara->itemData(linha);
                return limite->passa(texto(m_varas.lookup(s("Codigo"), {c}, s("Tipo"))),
                                     m_varas.lookup(s("Codigo"), {c}, s("Vara")));
            });
            g->addWidget(vara, n, 4);
        }
    }
    for (int n = 3; n <= 4; ++n) {
        // The slots take grid rows 1 to 4, so the protocols go below them: n = 3 gives 4 + 3 - 2 =
        // row 5 and n = 4 gives row 6. Row 7 is left for the action bar.
        g->addWidget(new QLabel(s("Protocolo ") + QString::number(n) + s("a.:"), Pprocesso), 4 + n - 2, 0);
        auto* proto = new QLineEdit(Pprocesso);
        proto->setObjectName(s("edtNumProto_") + QString::number(n));
        db::bindEdit(proto, p, coluna("NumProto_", n));
        g->addWidget(proto, 4 + n - 2, 1);
    }
    auto* acoes = new QHBoxLayout;
    acoes->addWidget(new QLabel(s("Instâncias"), Pprocesso));
    cbxInstancias = new QComboBox(Pprocesso);
    cbxInstancias->setObjectName(s("cbxInstancias"));
    for (int n = 1; n <= 4; ++n) cbxInstancias->addItem(QString::number(n) + s("a. Inst"));
    acoes->addWidget(cbxInstancias);
    auto* Button11 = new QPushButton(s("Copiar dados Atuais"), Pprocesso);
    Button11->setObjectName(s("Button11"));
    auto* Button12 = new QPushButton(s("Zerar Dados"), Pprocesso);
    Button12->setObjectName(s("Button12"));
    acoes->addWidget(Button11);
    acoes->addWidget(Button12);
    acoes->addStretch(1);
    acoes->addWidget(new QLabel(s("Tribunal atual:"), Pprocesso));
    // The folder's current court: the courts of its district and sector,
    // within the user's court rule.
    auto* atual = new ui_common::ListaRestrita(Pprocesso);
    atual->setObjectName(s("DBLookupComboBox4"));
    atual->setMinimumContentsLength(16);
    db::bindLookupCombo(atual, p, s("Tribunal"), &m_tribunais, s("Codigo"), s("Descricao"));
    // Holds the court codes offered for the folder's district and sector. The preparation step
    // fills it once from the database, and the filter then only searches the list instead of
    // querying for each row.
    auto oferecidos = std::make_shared<QStringList>();
    atual->setPreparo([this, oferecidos] {
        Tpastas& pasta = m_tela.pastas();
        db::Database db = pasta.database();
        LocalTribunal local;
        local.comarca = texto(pasta.value(s("Comarca")));
        local.setor = texto(pasta.value(s("Setor")));
        *oferecidos = TribunaisOferecidos(db, local, false);
    });
    atual->setFiltro([atual, oferecidos](int linha) { return oferecidos->contains(atual->itemData(linha).toString()); });
    acoes->addWidget(atual);
    acoes->addWidget(new QLabel(s("Vara atual:"), Pprocesso));
    auto* varaAtual = new QComboBox(Pprocesso);
    varaAtual->setObjectName(s("DBLookupComboBox31"));
    varaAtual->setMinimumContentsLength(16);
    db::bindLookupCombo(varaAtual, p, s("Varas"), &m_varas, s("Codigo"), s("Descricao"));
    acoes->addWidget(varaAtual);
    auto* SpbBtnLimpaVara = limpador("SpbBtnLimpaVara", "V", Pprocesso);
    acoes->addWidget(SpbBtnLimpaVara);
    g->addLayout(acoes, 7, 0, 1, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 1);
    Pprocesso->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    v->addWidget(Pprocesso);

    ui::conecta(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    ui::conecta(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    ui::conecta(SpbBtnLimpaVara, &QPushButton::clicked, this, [this] { SpbBtnLimpaVaraClick(); });
    ui::conecta(btnLimpaComarca, &QPushButton::clicked, this, [this] { btnLimpaComarcaClick(); });
    ui::conecta(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::conecta(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    ui::conecta(SpeedButton66, &QPushButton::clicked, this, [this] { SpeedButton66Click(); });
    ui::conecta(SpeedButton76, &QPushButton::clicked, this, [this] { SpeedButton76Click(); });
}

// Brings the buttons and panels in line with the current row, and can be called at any time
// because it writes nothing to the folder. With no folder the status group is disabled and both
// panels are hidden.
void AbaProcessoPasta::atualiza()
{
    if (!DBRadioGroup1) return;
    Tpastas& p = m_tela.pastas();
    const bool temPasta = p.isActive() && p.recordCount() > 0;
    const QString status = temPasta ? texto(p.value(s("StatusPrc"))).trimmed() : QString();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // states are set. Without this, a blank or unlisted status would leave the previous folder's
    // button checked.
    m_status->setExclusive(false);
    for (QAbstractButton* b : m_status->buttons()) b->setChecked(temPasta && b->property("valor").toString() == status);
    m_status->setExclusive(true);
    DBRadioGroup1->setEnabled(temPasta);
    // Only "ND" counts as not applicable; a folder with a blank status still shows the panels.
    const bool aplicavel = temPasta && status != QLatin1String("ND");
    PanelPP->setVisible(aplicavel);
    // isVisibleTo asks whether the panel would show if its parent did. isVisible would be false
    // whenever the page is not in front, and would wrongly disable the state and district fields.
    pnlUFComarca->setEnabled(PanelPP->isVisibleTo(PanelPP->parentWidget()));
    const bool nova = core::datamGer().sistemaLogico(s("usa_nova_distribuicao"));
    // The slots need the instance-row setting off and a folder that is not being inserted. For
    // example, status "Ativo" with the setting off shows them while browsing, but during an insert
    // only the header panel remains.
    Pprocesso->setVisible(aplicavel && !nova && p.state() != db::DataSetState::Insert);
}

// Writes the status only when it differs, so clicking the button of the stored status does not
// open an edit. If the edit is refused, atualiza moves the check mark back from the clicked button
// to the stored status.
void AbaProcessoPasta::DBRadioGroup1Click(const QString& valor)
{
    Tpastas& p = m_tela.pastas();
    if (texto(p.value(s("StatusPrc"))) != valor) {
        if (!editaPasta()) {
            atualiza();
            return;
        }
        p.setValue(s("StatusPrc"), valor);
    }
    atualiza();
}

// Takes the status from the row and not from the clicked button, so after a refused edit the flag
// still matches what the folder holds. pastaBloqueada is reset on each click, whichever status was
// chosen.
void AbaProcessoPasta::DBRadioGroup1Exit()
{
    // The folder's save offers to block the folder of a closed process.
    Tpastas& p = m_tela.pastas();
    p.estado.processoEncerrado = processoEncerrado(texto(p.value(s("StatusPrc"))));
    p.estado.pastaBloqueada = false;
}

// Copies the folder's current court and division into the chosen slot, overwriting what it held:
// with the second entry chosen, Tribunal and Varas go to Tribunal_2 and Varas_2. The change stays
// in the open edit until the folder is saved or cancelled.
void AbaProcessoPasta::Button11Click()
{
    if (!pastaCodificada() || !editaPasta()) return;
    Tpastas& p = m_tela.pastas();
    const int n = slotEscolhido();
    if (n < 1) return;
    p.setValue(coluna("Tribunal_", n), p.value(s("Tribunal")));
    p.setValue(coluna("Varas_", n), p.value(s("Varas")));
}

void AbaProcessoPasta::Button12Click()
{
    if (!pastaCodificada() || !editaPasta()) return;
    Tpastas& p = m_tela.pastas();
    const int n = slotEscolhido();
    if (n < 1) return;
    // Null, not empty text, goes into the slot's court, division, date and number columns. The
    // date name comes from colunaData because of slot 1's spelling, and "NumPrc" takes its digit
    // with no underscore. Nothing is saved here.
    for (const QString& c : {coluna("Tribunal_", n), coluna("Varas_", n), colunaData(n), coluna("NumPrc", n)})
        p.setValue(c, QVariant());
}

// Clears the current division in both its forms, the single code and the type with number, so
// neither is left behind under either setting. The record then goes to GravaDataSet at once, along
// with other edits pending on the row.
void AbaProcessoPasta::SpbBtnLimpaVaraClick()
{
    if (!editaPasta()) return;
    Tpastas& p = m_tela.pastas();
    for (const char* c : {"Varas", "cod_varas", "num_varas"}) p.setValue(QString::fromLatin1(c), QVariant());
    core::GravaDataSet(p);
}

// Leaves the cleared district in the open edit, so cancelling the folder's edit brings it back.
void AbaProcessoPasta::btnLimpaComarcaClick()
{
    if (!editaPasta()) return;
    m_tela.pastas().setValue(s("Comarca"), QVariant());
}

void AbaProcessoPasta::SpeedButton6Click()
{
    if (!editaPasta()) return;
    m_tela.pastas().setValue(s("Cod_Regra"), QVariant());
}

// The chooser is also reset by hand to index -1, so it shows no selection once the column is null.
void AbaProcessoPasta::SpeedButton7Click()
{
    if (!editaPasta()) return;
    m_tela.pastas().setValue(s("Psucesso"), QVariant());
    cbxPsucesso->setCurrentIndex(-1);
}

// Unlike the clearing of the rule or the loss probability, this one saves the folder straight
// away, after the date is set to null.
void AbaProcessoPasta::SpeedButton76Click()
{
    if (!editaPasta()) return;
    m_tela.pastas().setValue(s("Dt_CalcPrevisto"), QVariant());
    core::GravaDataSet(m_tela.pastas());
}

// Corrects the probable value from the calculation date to today in the folder's correction
// currency and shows it with two decimals. It only reads the row, so it needs no edit. The result
// is a snapshot: later changes to the value or date do not refresh it until the next click.
void AbaProcessoPasta::SpeedButton66Click()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return;
    const QVariant valor = p.value(s("ValorPCausa"));
    const Currency v = Currency::fromVariant(valor);
    const Currency corrigido = core::Fun_CorrigeValorMoeda(texto(p.value(s("Moeda_Correcao"))),
                                                           p.value(s("Dt_CalcPrevisto")).toDate(), QDate::currentDate(), v);
    edtValorPCorrigido->setText(corrigido.toBr(2));
    edtValorPCorrigido->setVisible(true);
}

} // namespace lavrix::folders
