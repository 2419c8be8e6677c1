#include "monitoring/screens/painelagendaintimacoes.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "monitoring/rules/gravacaologins.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace {

// The grid's column of a day number: Monday first, Sunday last.
int colunaDoDia(int dia) { return dia == 1 ? 6 : dia - 2; }

} // namespace

PainelAgendaIntimacoes::PainelAgendaIntimacoes(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Tb_Intimacoes_Agenda"));
    Grid_Agenda = controles::grade(this, "Grid_Agenda",
                                   {s("Segunda-Feira"), s("Terça-Feira"), s("Quarta-Feira"), s("Quinta-Feira"), s("Sexta-Feira"),
                                    s("Sábado"), s("Domingo")});
    Grid_Agenda->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid_Agenda->horizontalHeader()->setMinimumSectionSize(100);
    auto* incluir = controles::botao(this, "btnAgendaIncluir", "Incluir");
    incluir->setToolTip(s("Incluir novo usuário"));
    auto* editar = controles::botao(this, "btnAgendaEditar", "Editar");
    editar->setToolTip(s("Editar usuário"));
    auto* excluir = controles::botao(this, "btnAgendaExcluir", "Excluir");
    excluir->setToolTip(s("Excluir usuário"));

    Pnl_Agenda = new QWidget(this);
    Pnl_Agenda->setObjectName(s("Pnl_Agenda"));
    cbx_AgendaUsuario = controles::combo(this, "cbx_AgendaUsuario");
    Edt_AgendaTribunal = controles::edicao(Pnl_Agenda, "Edt_AgendaTribunal");
    Edt_AgendaTribunal->setReadOnly(true);
    Edt_AgendaUsuario = controles::edicao(Pnl_Agenda, "Edt_AgendaUsuario");
    Edt_AgendaUsuario->setReadOnly(true);
    cbx_AgendaDiaSemana = controles::combo(Pnl_Agenda, "cbx_AgendaDiaSemana");
    cbx_AgendaDiaSemana->addItems({s("Domingo"), s("Segunda"), s("Terça"), s("Quarta"), s("Quinta"), s("Sexta"), s("Sábado")});
    cbx_AgendaHora = controles::combo(Pnl_Agenda, "cbx_AgendaHora");
    for (int h = 0; h < 24; ++h) cbx_AgendaHora->addItem(QString::asprintf("%02d", h));
    auto* salvar = controles::botao(Pnl_Agenda, "btnAgendaSalvar", "Salvar");
    auto* cancelar = controles::botao(Pnl_Agenda, "btnAgendaCancelar", "Cancelar");
    auto* campos = new QGridLayout(Pnl_Agenda);
    campos->addWidget(new QLabel(s("Tribunal"), Pnl_Agenda), 0, 0);
    campos->addWidget(Edt_AgendaTribunal, 0, 1);
    campos->addWidget(new QLabel(s("Usuário"), Pnl_Agenda), 0, 2);
    campos->addWidget(Edt_AgendaUsuario, 0, 3);
    campos->addWidget(new QLabel(s("Dia da Semana"), Pnl_Agenda), 1, 0);
    campos->addWidget(cbx_AgendaDiaSemana, 1, 1);
    campos->addWidget(new QLabel(s("Hora"), Pnl_Agenda), 1, 2);
    campos->addWidget(cbx_AgendaHora, 1, 3);
    auto* botoesPainel = new QHBoxLayout;
    botoesPainel->addStretch(1);
    botoesPainel->addWidget(salvar);
    botoesPainel->addWidget(cancelar);
    campos->addLayout(botoesPainel, 2, 0, 1, 4);
    campos->setColumnStretch(1, 1);
    campos->setColumnStretch(3, 1);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(s("Usuário"), this));
    topo->addWidget(cbx_AgendaUsuario, 1);
    auto* lateral = new QVBoxLayout;
    for (QPushButton* b : {incluir, editar, excluir}) lateral->addWidget(b);
    lateral->addStretch(1);
    auto* centro = new QVBoxLayout;
    centro->addLayout(topo);
    centro->addWidget(Grid_Agenda, 1);
    centro->addWidget(Pnl_Agenda);
    auto* l = new QHBoxLayout(this);
    l->addLayout(centro, 1);
    l->addLayout(lateral);
    limpaEntrada();

    ui::conecta(cbx_AgendaUsuario, &QComboBox::currentIndexChanged, this, [this] {
        limpaEntrada();
        carregaGrade();
    });
    ui::conecta(incluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
    ui::conecta(editar, &QPushButton::clicked, this, [this] { EditarClick(); });
    ui::conecta(excluir, &QPushButton::clicked, this, [this] { ExcluirClick(); });
    ui::conecta(salvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
}

void PainelAgendaIntimacoes::abre()
{
    limpaEntrada();
    const qlonglong antes = cbx_AgendaUsuario->currentData().toLongLong();
    m_logins = ListaLoginsIntimacao(core::database());
    {
        const QSignalBlocker bloqueio(cbx_AgendaUsuario);
        cbx_AgendaUsuario->clear();
        for (const LoginTribunal& l : m_logins) cbx_AgendaUsuario->addItem(l.tribunal + s(" - ") + l.usuario, l.id);
        const int i = cbx_AgendaUsuario->findData(antes);
        cbx_AgendaUsuario->setCurrentIndex(i >= 0 ? i : (m_logins.isEmpty() ? -1 : 0));
    }
    carregaGrade();
}

const LoginTribunal* PainelAgendaIntimacoes::loginEscolhido() const
{
    const int i = cbx_AgendaUsuario->currentIndex();
    return i >= 0 && i < m_logins.size() ? &m_logins[i] : nullptr;
}

void PainelAgendaIntimacoes::carregaGrade()
{
    const LoginTribunal* login = loginEscolhido();
    m_entradas = login ? EntradasAgenda(core::database(), login->id) : QList<EntradaAgenda>{};
    Grid_Agenda->clearContents();
    Grid_Agenda->setRowCount(int(m_entradas.size()));
    for (int i = 0; i < m_entradas.size(); ++i)
        controles::celula(Grid_Agenda, i, colunaDoDia(m_entradas[i].diaSemana), m_entradas[i].hora);
    if (!m_entradas.isEmpty()) Grid_Agenda->setCurrentCell(0, colunaDoDia(m_entradas[0].diaSemana));
    Edt_AgendaTribunal->setText(login ? login->tribunal : QString());
    Edt_AgendaUsuario->setText(login ? login->usuario : QString());
}

const EntradaAgenda* PainelAgendaIntimacoes::entradaAtual() const
{
    const int linha = Grid_Agenda->currentRow();
    return linha >= 0 && linha < m_entradas.size() ? &m_entradas[linha] : nullptr;
}

void PainelAgendaIntimacoes::limpaEntrada()
{
    m_incluindo = false;
    m_editada.reset();
    cbx_AgendaDiaSemana->setCurrentIndex(-1);
    cbx_AgendaHora->setCurrentIndex(-1);
    cbx_AgendaDiaSemana->setEnabled(true);
    Pnl_Agenda->setEnabled(false);
}

void PainelAgendaIntimacoes::IncluirClick()
{
    limpaEntrada();
    m_incluindo = true;
    Pnl_Agenda->setEnabled(true);
    cbx_AgendaDiaSemana->setFocus();
}

void PainelAgendaIntimacoes::EditarClick()
{
    const EntradaAgenda* e = entradaAtual();
    if (!e) return;
    limpaEntrada();
    m_editada = *e;
    cbx_AgendaDiaSemana->setCurrentIndex(e->diaSemana - 1);
    cbx_AgendaHora->setCurrentIndex(cbx_AgendaHora->findText(e->hora.left(2)));
    // An entry keeps its day: only its hour changes.
    cbx_AgendaDiaSemana->setEnabled(false);
    Pnl_Agenda->setEnabled(true);
}

void PainelAgendaIntimacoes::SalvarClick()
{
    if (!m_incluindo && !m_editada) return;
    const LoginTribunal* login = loginEscolhido();
    PedidoAgenda p;
    p.idLogin = login ? login->id : 0;
    p.tribunal = login ? login->tribunal : QString();
    p.usuario = login ? login->usuario : QString();
    p.idHora = m_editada ? m_editada->idHora : 0;
    p.diaSemana = m_editada ? m_editada->diaSemana : cbx_AgendaDiaSemana->currentIndex() + 1;
    p.hora = cbx_AgendaHora->currentIndex() >= 0 ? cbx_AgendaHora->currentText() : QString();
    if (p.diaSemana < 1) p.hora.clear(); // no day chosen: nothing to schedule
    const SaidaGravacao r = GravaEntradaAgenda(core::database(), p);
    if (!r.aviso.isEmpty()) {
        ui::warning(r.aviso, r.titulo); // the entry stays open for another hour
        return;
    }
    if (!r.erro.isEmpty()) ui::error(r.erro);
    limpaEntrada();
    carregaGrade();
}

void PainelAgendaIntimacoes::CancelarClick()
{
    if (m_editada) {
        const LoginTribunal* login = loginEscolhido();
        core::GravaSeg(s("TribunalSenhaAgenda"), s("Cancelar"), login ? login->tribunal : QString(),
                       QString::number(m_editada->diaSemana) + s(" - ") + m_editada->hora, {});
        carregaGrade();
    }
    limpaEntrada();
}

void PainelAgendaIntimacoes::ExcluirClick()
{
    limpaEntrada();
    const EntradaAgenda* e = entradaAtual();
    if (!e) return;
    const EntradaAgenda entrada = *e;
    if (!ui::confirm(s("Deseja realmente realizar a exclusão do agendamento selecionado?"), s("Atenção!!!"), ui::PromptKind::Error,
                     ui::Answer::No))
        return;
    const LoginTribunal* login = loginEscolhido();
    ExcluiEntradaAgenda(core::database(), entrada, login ? login->tribunal : QString());
    carregaGrade();
}

} // namespace lavrix::monitoring
