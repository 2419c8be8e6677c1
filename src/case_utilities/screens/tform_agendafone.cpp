/*
 * Searches the contact book and opens the record behind a row in the screen that fits its kind. A
 * search stores its rows in m_linhas and copies them to the record set m_lista, which feeds the
 * grid and the navigator. The two have to stay in the same order, because the record set's row
 * number is used as an index into m_linhas. A double click goes through abreLinha, which has the
 * kind of record decided, calls the matching opener and writes the audit entry. Printing uses
 * m_linhas, so it covers the last search.
 */
#include "case_utilities/screens/tform_agendafone.h"

#include "case_utilities/rules/aberturaagenda.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "folders/screen/telasfilhas.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "case_utilities/reports/relatorioagenda.h"
#include "shell/main/instalacao.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelafilha.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacliente.h"
#include "ui_common/telas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace lavrix::case_utilities {

namespace {

QString agendaS(const char* t) { return QString::fromUtf8(t); }

// Returns the widget with its own type, so it can be created, named and assigned in one
// expression.
template <class T>
T* nomeAgenda(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The list's fields, with the grid's captions and the line of the row each
// sits on (the name and telephones above, the address below).
struct CampoAgenda {
    // Serves both as the record set's field name and as the key by which the grid column is found.
    const char* campo;
    const char* titulo;
    int largura;
    int linha;
};
// The order matters beyond the display: valoresAgenda supplies its values by position, so a field
// added, removed or moved here needs the same change there.
const CampoAgenda camposAgenda[] = {
    {"FormaTratamento", "Tratamento", 80, 0}, {"Descricao", "Nome", 200, 0},  {"Cliente", "Grupo \\ Cliente", 160, 0},
    {"tipo", "Tipo", 90, 0},                  {"fone", "Telefone 1", 95, 0},  {"fone2", "Telefone 2", 95, 0},
    {"Fone3", "Telefone 3", 95, 0},           {"Fone4", "Telefone 4", 95, 0}, {"fax", "Fax", 95, 0},
    {"SenhaFone", "Senha para Ligação", 90, 0}, {"Endereco", "Endereço", 200, 1}, {"Numero", "Número", 55, 1},
    {"Complemento", "Complemento", 110, 1},   {"Bairro", "Bairro", 120, 1},   {"Cidade", "Cidade", 120, 1},
    {"UF", "UF", 30, 1},                      {"CEP", "CEP", 75, 1},          {"E_mail", "E-mail", 215, 1},
    {"UniqueI", "Código", 60, 0},             {"UniqueM", "Código Cliente", 60, 0}, {"TipoC", "TipoC", 40, 0},
};

QVariantList valoresAgenda(const LinhaAgenda& l)
{
    // One value per entry of camposAgenda, in that order. The list carries no field names, so a
    // swapped pair would put the values under the wrong captions.
    return {l.formaTratamento, l.descricao, l.cliente, l.tipo, l.fone, l.fone2, l.fone3, l.fone4, l.fax, l.senhaFone,
            l.endereco, l.numero, l.complemento, l.bairro, l.cidade, l.uf, l.cep, l.email, l.uniqueI, l.uniqueM,
            l.tipoC};
}

} // namespace

TForm_AgendaFone::TForm_AgendaFone(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_AgendaFone"));
    setWindowTitle(QStringLiteral("Agenda de Contatos"));
    // Kept for the life of the screen: it decides on two of the grid's columns here and on the
    // report in imprime.
    m_velden = core::datamGer().instalacao() == QLatin1String("Velden");
    auto* raiz = new QVBoxLayout(this);

    auto* procura = nomeAgenda(new QGroupBox(QStringLiteral("Procura por :"), this), "GroupBox1");
    auto* g = new QGridLayout(procura);
    // Takes the member pointer by reference so that it can fill it in. A field uses two grid
    // columns, so col 4 puts the caption in 4 and the edit in 5, which leaves 6 onwards for the
    // buttons. The inner handler captures only this, because it outlives the constructor's locals.
    const auto campo = [&](QLineEdit*& e, const char* nome, const char* rotulo, int lin, int col) {
        e = nomeAgenda(new QLineEdit(procura), nome);
        g->addWidget(new QLabel(agendaS(rotulo), procura), lin, col);
        g->addWidget(e, lin, col + 1);
        ui::conecta(e, &QLineEdit::returnPressed, this, [this] { BitBtn1Click(); });
    };
    campo(PrcNome, "PrcNome", "Nome que contenha", 0, 0);
    campo(PrcCliente, "PrcCliente", "Grupo/Cli que contenha", 0, 2);
    campo(PrcTipo, "PrcTipo", "Tipo contenha", 0, 4);
    campo(PrcUf, "PrcUf", "UF", 1, 0);
    PrcUf->setMaxLength(2);
    campo(PrcCidade, "PrcCidade", "Cidade que contenha", 1, 2);
    campo(prcTelefone, "prcTelefone", "Tel/Fax que contenha", 1, 4);
    BitBtn1 = nomeAgenda(new QPushButton(QStringLiteral("&Procura"), procura), "BitBtn1");
    btnImprime = nomeAgenda(new QPushButton(QStringLiteral("Imprime relatório"), procura), "btnImprime");
    BitBtn2 = nomeAgenda(new QPushButton(QStringLiteral("&Sair"), procura), "BitBtn2");
    g->addWidget(BitBtn1, 0, 6);
    g->addWidget(btnImprime, 1, 6);
    g->addWidget(BitBtn2, 1, 7);
    raiz->addWidget(procura);

    auto* nav = new QHBoxLayout;
    // The navigator is built before m_lista exists. Its handlers read the member when clicked, by
    // which time the list has been created.
    montaNavegador(this, nav);
    raiz->addLayout(nav);

    m_lista = new db::RecordSet(this);
    m_lista->setObjectName(QStringLiteral("TbAgenda"));
    // The fields come from the table before the list is opened, and the grid columns below come
    // from the same table, so both sides share their names.
    for (const CampoAgenda& c : camposAgenda)
        m_lista->addField(QString::fromLatin1(c.campo),
                          QLatin1String(c.campo) == QLatin1String("TipoC") ? db::ColumnType::Integer : db::ColumnType::Text);
    m_lista->open();
    cxGrid1 = nomeAgenda(new ui_common::Grid(this, ui_common::Grid::Kind::Banded), "cxGrid1");
    QList<ui_common::ColunaGrid> colunas;
    for (const CampoAgenda& c : camposAgenda) colunas.append({QString::fromLatin1(c.campo), agendaS(c.titulo), c.largura});
    ui_common::bindGrid(cxGrid1, m_lista, colunas);
    // Puts the columns on the two lines of the row, 0 above and 1 below, and makes the group
    // column bold.
    for (const CampoAgenda& c : camposAgenda) {
        const bool grupo = QLatin1String(c.campo) == QLatin1String("Cliente");
        cxGrid1->updateColumn(cxGrid1->columnByField(QString::fromLatin1(c.campo)), [&c, grupo](ui_common::GridColumn& col) {
            col.line = c.linha;
            col.bold = grupo;
        });
    }
    cxGrid1->setGroupByHint(
        QStringLiteral("Clique e arraste qualquer um dos campos abaixo para este espaço para agrupar os dados."));
    cxGrid1->setGroupBoxVisible(true);
    // The codes and the type stay in the record set as fields but are not shown to the user.
    for (const char* oculta : {"UniqueI", "UniqueM", "TipoC"}) cxGrid1->setColumnVisible(cxGrid1->columnByField(QString::fromLatin1(oculta)), false);
    // The form of address and the calling password are shown only under the profile tested above.
    if (!m_velden)
        for (const char* oculta : {"FormaTratamento", "SenhaFone"})
            cxGrid1->setColumnVisible(cxGrid1->columnByField(QString::fromLatin1(oculta)), false);
    cxGrid1->rememberDesign();
    raiz->addWidget(cxGrid1, 1);

    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnImprime, &QPushButton::clicked, this, [this] { imprime(); });
    connect(cxGrid1->view(), &QAbstractItemView::doubleClicked, this, [this] {
        ui::executa(this, [this] {
            // The current row doubles as the index into m_linhas. The count test keeps a double
            // click on an empty grid from opening anything.
            if (m_lista->recordCount() > 0) abreLinha(m_lista->row());
        });
    });
    setAttribute(Qt::WA_DeleteOnClose);
    // Fills the work area below the menu, the registries it opens over it.
    ui_common::OcupaAreaDeTrabalho(this);
    ui_common::AplicaRegrasTela(this);
}

void TForm_AgendaFone::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // On its own (not a child of the work area), the display below the menu.
    if (isWindow() && !std::exchange(m_posicionada, true)) ui_common::ocupaAreaAbaixoDoMenu(this);
}

void TForm_AgendaFone::montaNavegador(QWidget* pai, QHBoxLayout* linha)
{
    auto* nav = nomeAgenda(new QWidget(pai), "DBNavigator1");
    auto* l = new QHBoxLayout(nav);
    l->setContentsMargins(0, 0, 0, 0);
    // The step is a member function pointer of the record set, so the four buttons share one
    // handler that differs only in the move it calls.
    const auto botao = [&](const char* nome, const char* texto, void (db::RecordSet::*passo)()) {
        auto* b = nomeAgenda(new QToolButton(nav), nome);
        b->setText(QString::fromUtf8(texto));
        l->addWidget(b);
        ui::conecta(b, &QToolButton::clicked, this, [this, passo] {
            // With no records the buttons do nothing.
            if (m_lista->recordCount() > 0) (m_lista->*passo)();
        });
    };
    botao("nbFirst", "|◀", &db::RecordSet::first);
    botao("nbPrior", "◀", &db::RecordSet::prior);
    botao("nbNext", "▶", &db::RecordSet::next);
    botao("nbLast", "▶|", &db::RecordSet::last);
    linha->addWidget(nav);
    linha->addStretch(1);
}

void TForm_AgendaFone::BitBtn1Click()
{
    FiltroAgenda f;
    f.nome = PrcNome->text().trimmed();
    f.cliente = PrcCliente->text().trimmed();
    f.tipo = PrcTipo->text().trimmed();
    f.uf = PrcUf->text().trimmed();
    f.cidade = PrcCidade->text().trimmed();
    f.telefone = prcTelefone->text();
    // The rows are kept whole beside the record set, because opening a record and printing work
    // from them.
    m_linhas = ProcuraAgenda(core::database(), f);
    m_lista->close();
    m_lista->open();
    // Appended in the order of m_linhas, which is what makes a row number valid in both.
    for (const LinhaAgenda& l : m_linhas) m_lista->appendRecord(valoresAgenda(l));
    // Goes back to the top after the appends, so the navigator and a double click start from the
    // first row found.
    if (m_lista->recordCount() > 0) m_lista->first();
}

void TForm_AgendaFone::abreLinha(int linha)
{
    // Guards the access below against a row number outside the last search.
    if (linha < 0 || linha >= m_linhas.size()) return;
    // A copy, so the data passed on stays valid even if a new search replaces m_linhas while a
    // question or a screen is open.
    const LinhaAgenda l = m_linhas.at(linha);
    // The access check and the question are handed over as functions, so the decision itself
    // settles whether and when the user is asked.
    const AberturaAgenda a = DecideAberturaAgenda(
        l, [](const QString& codigo) { return ui_common::acessoPermitido(codigo, true); },
        [] { return ui::confirm(QStringLiteral("Visualizar na tela de cliente?")); });
    switch (a.registro) {
    case RegistroAgenda::Nenhum: break;
    case RegistroAgenda::OutraParte: abreOutraParte(l); break;
    case RegistroAgenda::ContatoCliente: abreCliente(l, true); break;
    case RegistroAgenda::Cliente: abreCliente(l, false); break;
    case RegistroAgenda::Fornecedor: abreFornecedor(l); break;
    case RegistroAgenda::Advogado: abreAdvogado(l); break;
    }
    // The audit depends on gravaSeg alone. It comes after the switch, so for an opposing party it
    // is written once the modal screen has returned, and an opener that gave up early does not
    // prevent it.
    if (a.gravaSeg)
        core::GravaSegNaConexao(core::database(), core::session().userCode, QStringLiteral("TAgendaFone"),
                                QStringLiteral("Busca"), a.par1, l.uniqueI, l.uniqueM);
}

// The code travels in the start text: a uniqueI of 57 gives "SpeedButton3Click(Edit3=57)". The
// page is found by its tab's caption, so without such a tab the screen simply opens on its current
// page.
void TForm_AgendaFone::abreOutraParte(const LinhaAgenda& l)
{
    // Searched by its unique code and shown on "Dados".
    QWidget* w = ui_common::createScreen(QStringLiteral("TForm_OutraParte"), this,
                                         QStringLiteral("SpeedButton3Click(Edit3=%1)").arg(l.uniqueI));
    if (!w) return;
    if (auto* pc = w->findChild<QTabWidget*>(QStringLiteral("PageControl1")))
        for (int i = 0; i < pc->count(); ++i)
            if (pc->tabText(i) == QLatin1String("Dados")) pc->setCurrentIndex(i);
    ui_common::showModal(w);
}

void TForm_AgendaFone::abreCliente(const LinhaAgenda& l, bool contato)
{
    const QString tela = QStringLiteral("TForm_cliente");
    // A client screen already open is reused. The variable nova then decides who disposes of it
    // and whether it still has to be shown.
    QWidget* w = folders::TelaFilhaAberta(tela);
    const bool nova = !w;
    ui_common::TelaCliente* registro = nullptr;
    if (nova) {
        w = ui_common::createScreenWith(QStringLiteral("TForm_cliente"), nullptr, registro);
        if (!w) return;
    } else {
        // An open window that does not implement TelaCliente cannot be told which client to load,
        // so nothing more is done with it.
        registro = dynamic_cast<ui_common::TelaCliente*>(w);
        if (!registro) return;
        folders::TrazParaFrente(w);
    }
    // A row that is itself a client is opened by uniqueI, the others by uniqueM, the client they
    // belong to. For a contact with uniqueI 57 and uniqueM 12, client 12 is opened with contact
    // 57; a client row 57 opens client 57 with an empty contact.
    const QString codigo = contato || l.tipoC != int(TipoAgenda::Cliente) ? l.uniqueM : l.uniqueI;
    const bool achou = registro->AbreClienteAgenda(codigo, contato ? l.uniqueI : QString());
    if (!achou) {
        // A registry opened here closes; one the user had open stays.
        if (nova) delete w;
        ui::information(QStringLiteral("Você não tem permissão para visualizar este cliente."));
        return;
    }
    // A new screen is shown only after the client was loaded, so a refused one never appears.
    if (nova) folders::MostraTelaFilha(tela, w, {QStringLiteral("Cli1")});
}

void TForm_AgendaFone::abreFornecedor(const LinhaAgenda& l)
{
    const QString tela = QStringLiteral("TForm_fornec");
    QWidget* w = folders::TelaFilhaAberta(tela);
    const bool nova = !w;
    if (nova) {
        w = ui_common::createScreen(QStringLiteral("TForm_fornec"), nullptr);
        if (!w) return;
    }
    // The screen is driven through its controls: the code goes into "proc" first and then the
    // search button is clicked. They are found by object name, and one that is missing is skipped
    // without a message, so renaming it there would end the search from here.
    if (auto* proc = w->findChild<QLineEdit*>(QStringLiteral("proc"))) proc->setText(l.uniqueM);
    if (auto* procura = w->findChild<QAbstractButton*>(QStringLiteral("SpeedButton3"))) procura->click();
    if (nova) folders::MostraTelaFilha(tela, w, {QStringLiteral("Fornecedores1")});
    else folders::TrazParaFrente(w);
}

void TForm_AgendaFone::abreAdvogado(const LinhaAgenda& l)
{
    const QString tela = QStringLiteral("TForm_Advogado");
    QWidget* w = folders::TelaFilhaAberta(tela);
    const bool nova = !w;
    if (nova) {
        w = ui_common::createScreen(QStringLiteral("TForm_Advogado"), nullptr, QStringLiteral("inicia"));
        if (!w) return;
    }
    // Cleared, its status filter emptied, then searched for the code.
    if (auto* limpa = w->findChild<QAbstractButton*>(QStringLiteral("SpeedButton2"))) limpa->click();
    // The filter is emptied after the clearing click and before the search, so that an earlier
    // status does not hide the lawyer looked for.
    if (auto* status = w->findChild<QComboBox*>(QStringLiteral("ComboBox_Status"))) status->setCurrentIndex(0);
    if (auto* proc = w->findChild<QLineEdit*>(QStringLiteral("proc"))) proc->setText(l.uniqueM);
    if (auto* procura = w->findChild<QAbstractButton*>(QStringLiteral("SpeedButton3"))) procura->click();
    // The search has already run when a new screen is shown; one already open is only brought to
    // the front.
    if (nova) folders::MostraTelaFilha(tela, w, {QStringLiteral("N1Advogados1")});
    else folders::TrazParaFrente(w);
}

void TForm_AgendaFone::imprime()
{
    // Before a search, or after one that found nothing, there is nothing to print. Filters typed
    // since the last search have no effect on the report.
    if (m_linhas.isEmpty()) return;
    const shell::Programa& p = shell::programa();
    const report::FirmHeader firma{p.perfil.RazaoSocial, p.enderecoEmpresa, {}};
    std::unique_ptr<report::BandedReport> r = m_velden ? RepVelden(firma, m_linhas) : repOutraParte(firma, m_linhas);
    r->setPreviewPageWidth(true);
    ui_common::ExibeRelatorio(*r, QStringLiteral("Agenda de Contatos"));
}

} // namespace lavrix::case_utilities
