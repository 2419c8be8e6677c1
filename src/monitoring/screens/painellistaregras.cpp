/*
 * Shows the rules in one grid and, in its place, a panel to edit the chosen rule and its folders.
 * alternaEdicao() switches between the two views and sets the buttons to match. m_regras and
 * m_membros hold the rows behind the two grids in the same order, so a grid row is used directly
 * as an index into them, and each list must be reloaded together with its grid.
 * Btn_Editar_RegraClick() copies the current rule into m_emEdicao, which saving and the folder
 * actions then work from. The edited fields are written on saving, while folder changes go to the
 * database calls at once.
 */
#include "monitoring/screens/painellistaregras.h"

#include "core/session.h"
#include "monitoring/rules/regrasvigilo.h"
#include "monitoring/screens/controlesvigilo.h"
#include "monitoring/screens/gradevigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace listaregras {

QString dataHora(const QDateTime& d) { return d.isNull() ? QString() : d.toString(s("dd/MM/yyyy hh:mm:ss")); }

} // namespace listaregras

PainelListaRegras::PainelListaRegras(QWidget* parent) : QWidget(parent)
{
    using namespace controles;
    setObjectName(s("TS_Lista_Regras"));
    Btn_Nova_Regra = botao(this, "Btn_Nova_Regra", "Nova Regra");
    Btn_Excluir_Regra = botao(this, "Btn_Excluir_Regra", "Excluir Regra");
    Btn_Editar_Regra = botao(this, "Btn_Editar_Regra", "Editar Regra");
    Btn_Salvar_Regra = botao(this, "Btn_Salvar_Regra", "Salvar Regra");
    Btn_Cancelar_Regra = botao(this, "Btn_Cancelar_Regra", "Cancelar ");
    Btn_Exportar = botao(this, "Btn_Exportar", "Exportar");
    Btn_Exportar->setVisible(false);
    // The starting state equals that of alternaEdicao(false): list shown, panel hidden, Salvar and
    // Cancelar disabled.
    Btn_Salvar_Regra->setEnabled(false);
    Btn_Cancelar_Regra->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {Btn_Nova_Regra, Btn_Excluir_Regra, Btn_Editar_Regra, Btn_Salvar_Regra, Btn_Cancelar_Regra, Btn_Exportar})
        botoes->addWidget(b);
    botoes->addStretch();

    DBG_Regras = criaGradeVigilo(this, "DBG_Regras",
                                 {{"codigo", "Código"}, {"nome_regra", "Nome"}, {"Tipo_Pesquisa", "Tipo Pesquisa"}, {"Dias", "Dias"}});

    Pnl_Edicao = new QWidget(this);
    Pnl_Edicao->setObjectName(s("Pnl_Edicao"));
    Pnl_Edicao->setVisible(false);
    Msk_Data_Filtro = edicao(Pnl_Edicao, "Msk_Data_Filtro", 10);
    Msk_Data_Filtro->setPlaceholderText(s("dd/mm/aaaa"));
    Msk_Data_Filtro->setProperty("tag", int(ui_common::TagData));
    auto* pesquisa = new QGroupBox(s(" Pesquisa"), Pnl_Edicao);
    pesquisa->setObjectName(s("RG_Pesquisa"));
    auto* lp = new QHBoxLayout(pesquisa);
    auto* grupo = new QButtonGroup(pesquisa);
    // A button's position is the stored buscaPeca value, 0 to 2, and TextoBuscaPeca() gives both
    // its caption and the text in the rules grid. Changing the order would change the meaning of
    // stored rules.
    const char* nomes[] = {"RB_Andamentos", "RB_Pecas", "RB_Todos"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(TextoBuscaPeca(i), pesquisa);
        r->setObjectName(QString::fromLatin1(nomes[i]));
        grupo->addButton(r, i);
        lp->addWidget(r);
        m_pesquisa << r;
    }
    // The days and times the robot reads are kept as the rule has them.
    auto* dias = new QGroupBox(s(" Dias para Executar "), Pnl_Edicao);
    dias->setObjectName(s("GB_Dias"));
    auto* ld = new QHBoxLayout(dias);
    const char* nomesDias[] = {"CB_Seg", "CB_Ter", "CB_Qua", "CB_Qui", "CB_Sex", "CB_Sab", "CB_Dom"};
    for (int i = 0; i < 7; ++i) {
        // Skips the three characters "CB_" of the object name to get the caption, so "CB_Seg"
        // shows "Seg".
        QCheckBox* c = marca(dias, nomesDias[i], nomesDias[i] + 3);
        ld->addWidget(c);
        m_dias << c;
    }
    // Hidden, yet still in use: editing loads the rule's days and times into these controls and
    // saving reads them back, so removing the controls would lose the values.
    dias->setVisible(false);
    Msk_Hora_Primeiro = edicao(Pnl_Edicao, "Msk_Hora_Primeiro", 5);
    Msk_Hora_Segundo = edicao(Pnl_Edicao, "Msk_Hora_Segundo", 5);
    Msk_Hora_Primeiro->setVisible(false);
    Msk_Hora_Segundo->setVisible(false);

    // ListarProcessosRegra() fills these columns by position, so a column added or moved here
    // needs the same change in the rows built there.
    DBG_Processos = criaGradeVigilo(Pnl_Edicao, "DBG_Processos",
                                    {{"codigo", "codigo"},
                                     {"codigo_comp", "Pasta"},
                                     {"nr_processo", "nr_processo"},
                                     {"Cliente", "Cliente"},
                                     {"INSTANCIA", "INSTANCIA"},
                                     {"NIVEL_INSTANCIA", "NIVEL_INSTANCIA"},
                                     {"Data_Integracao", "Data Integração Andamentos"},
                                     {"Data_Integracao_Peca", "Data Integração Peças"},
                                     {"UF", "UF"},
                                     {"Status_Integracao", "Status_Integracao"}});
    // The painter is given its column by name; that name must match the key of the last column
    // above.
    DBG_Processos->view()->setItemDelegate(new PintorStatusVigilo(DBG_Processos, s("Status_Integracao")));
    auto* popup = new QMenu(Pnl_Edicao);
    popup->setObjectName(s("PopupMenu1"));
    Excluirpastadaregra1 = popup->addAction(s("Excluir pasta da regra"));
    Excluirpastadaregra1->setObjectName(s("Excluirpastadaregra1"));
    DBG_Processos->setPopupMenu(popup);
    Lbl_Quantidade = new QLabel(Pnl_Edicao);
    Lbl_Quantidade->setObjectName(s("Lbl_Quantidade"));
    SB_Add_Pasta = botao(Pnl_Edicao, "SB_Add_Pasta", "Adicionar pasta nesta regra");
    SB_Del_Pasta = botao(Pnl_Edicao, "SB_Del_Pasta", "Excluir pasta nesta regra.");
    auto* legenda1 = new QLabel(s("Registros em vermelho são aqueles contém algum problema que impede a integração."), Pnl_Edicao);
    legenda1->setStyleSheet(s("color: red;"));
    auto* legenda2 = new QLabel(s("Registros em amarelo são aqueles que ainda não foram sincronizados com o servidor."), Pnl_Edicao);
    legenda2->setStyleSheet(s("color: #8a6d00;"));

    auto* le = new QVBoxLayout(Pnl_Edicao);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(s("Filtrar movimentação a partir de :"), Pnl_Edicao));
    topo->addWidget(Msk_Data_Filtro);
    topo->addWidget(pesquisa);
    topo->addWidget(dias);
    topo->addWidget(Msk_Hora_Primeiro);
    topo->addWidget(Msk_Hora_Segundo);
    topo->addStretch();
    le->addLayout(topo);
    auto* meio = new QHBoxLayout;
    meio->addWidget(DBG_Processos, 1);
    auto* lateral = new QVBoxLayout;
    lateral->addWidget(SB_Add_Pasta);
    lateral->addWidget(SB_Del_Pasta);
    lateral->addStretch();
    meio->addLayout(lateral);
    le->addLayout(meio, 1);
    le->addWidget(Lbl_Quantidade);
    le->addWidget(legenda1);
    le->addWidget(legenda2);

    auto* l = new QVBoxLayout(this);
    l->addLayout(botoes);
    l->addWidget(DBG_Regras, 1);
    l->addWidget(Pnl_Edicao, 1);

    ui::conecta(Btn_Nova_Regra, &QPushButton::clicked, this, [this] { emit novaRegra(); });
    ui::conecta(Btn_Editar_Regra, &QPushButton::clicked, this, [this] { Btn_Editar_RegraClick(); });
    ui::conecta(Btn_Salvar_Regra, &QPushButton::clicked, this, [this] { Btn_Salvar_RegraClick(); });
    ui::conecta(Btn_Cancelar_Regra, &QPushButton::clicked, this, [this] { Btn_Cancelar_RegraClick(); });
    ui::conecta(Btn_Excluir_Regra, &QPushButton::clicked, this, [this] { Btn_Excluir_RegraClick(); });
    ui::conecta(Btn_Exportar, &QPushButton::clicked, this, [this] { Btn_ExportarClick(); });
    ui::conecta(SB_Add_Pasta, &QPushButton::clicked, this, [this] { SB_Add_PastaClick(); });
    ui::conecta(SB_Del_Pasta, &QPushButton::clicked, this, [this] { Excluirpastadaregra1Click(); });
    ui::conecta(Excluirpastadaregra1, &QAction::triggered, this, [this] { Excluirpastadaregra1Click(); });
}

// Reloads the rules and keeps the cursor on the same rule by its code, not by its row. With codes
// 5, 8 and 12 and the cursor on 12, a reload that no longer has 5 puts it on row 1. If the rule is
// gone, or none was current, the cursor goes to the first row.
void PainelListaRegras::ListarRegras()
{
    // Must be read before m_regras is replaced: regraAtual() looks up the old grid row in that
    // list, and in the new one the row could belong to another rule.
    const int atual = regraAtual() ? regraAtual()->codigo : 0;
    m_regras = ListaRegrasVigilo(core::database());
    QList<QStringList> linhas;
    int linhaAtual = 0;
    for (int i = 0; i < m_regras.size(); ++i) {
        const RegraVigilo& r = m_regras.at(i);
        linhas << QStringList{QString::number(r.codigo), r.nome, TextoBuscaPeca(r.buscaPeca), DiasParaTexto(r.dias)};
        if (r.codigo == atual) linhaAtual = i;
    }
    modeloGradeVigilo(DBG_Regras)->carrega(std::move(linhas));
    posicionaLinhaGrade(DBG_Regras, linhaAtual);
}

// Returns a copy of the rule under the cursor, so it stays valid when m_regras is reloaded. The
// range check gives nullopt when there is no current row, as with an empty list.
std::optional<RegraVigilo> PainelListaRegras::regraAtual() const
{
    const int linha = linhaAtualGrade(DBG_Regras);
    if (linha < 0 || linha >= m_regras.size()) return std::nullopt;
    return m_regras.at(linha);
}

// Loads the folders of a rule into m_membros and the grid, returns the cursor to the first row and
// updates the count. It runs again after a folder is added or removed.
void PainelListaRegras::ListarProcessosRegra(int regra)
{
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function.
    m_membros = monitoring::ListarProcessosRegra(core::database(), regra);
    QList<QStringList> linhas;
    for (const MembroRegra& m : m_membros)
        linhas << QStringList{QString::number(m.codigo), m.pasta, m.nrProcesso, m.cliente, m.instancia,
                              m.nivelInstancia ? QString::number(*m.nivelInstancia) : QString(),
                              listaregras::dataHora(m.dataIntegracao), listaregras::dataHora(m.dataIntegracaoPeca),
                              m.uf, m.status};
    modeloGradeVigilo(DBG_Processos)->carrega(std::move(linhas));
    posicionaLinhaGrade(DBG_Processos, 0);
    Lbl_Quantidade->setText(s(" Quantidade de registro(s) : ") + QString::number(m_membros.size()));
}

QList<ui_common::Grid*> PainelListaRegras::grades() const { return {DBG_Regras, DBG_Processos}; }

// The single place that changes view. The other rule buttons are disabled during editing, so the
// current rule cannot be deleted or exchanged while m_emEdicao holds its copy. m_editando also
// tells the export which grid is on screen.
void PainelListaRegras::alternaEdicao(bool editando)
{
    m_editando = editando;
    for (QPushButton* b : {Btn_Nova_Regra, Btn_Editar_Regra, Btn_Excluir_Regra}) b->setEnabled(!editando);
    Btn_Salvar_Regra->setEnabled(editando);
    Btn_Cancelar_Regra->setEnabled(editando);
    DBG_Regras->setVisible(!editando);
    Pnl_Edicao->setVisible(editando);
}

void PainelListaRegras::Btn_Editar_RegraClick()
{
    // Overwrites the previous copy even when no rule is current; the check below then leaves the
    // list view as it is.
    m_emEdicao = regraAtual();
    if (!m_emEdicao) return;
    Msk_Hora_Primeiro->setText(m_emEdicao->horaPrimeiro);
    Msk_Hora_Segundo->setText(m_emEdicao->horaSegunda);
    Msk_Data_Filtro->setText(m_emEdicao->dataFiltro.isValid() ? m_emEdicao->dataFiltro.toString(s("dd/MM/yyyy")) : QString());
    const int busca = m_emEdicao->buscaPeca;
    // A stored value outside 0 to 2 selects the first button to avoid an index out of range, and
    // saving then stores 0 for that rule.
    m_pesquisa.at(busca >= 0 && busca < 3 ? busca : 0)->setChecked(true);
    const QStringList dias = m_emEdicao->dias.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The stored days are numbers separated by commas, with 1 for the first box: "1,3,5" checks
    // Seg, Qua and Sex. Whole items are compared, not parts of the text.
    for (int i = 0; i < m_dias.size(); ++i) m_dias.at(i)->setChecked(dias.contains(QString::number(i + 1)));
    ListarProcessosRegra(m_emEdicao->codigo);
    alternaEdicao(true);
}

void PainelListaRegras::Btn_Salvar_RegraClick()
{
    if (!m_emEdicao) return;
    // Starts from the copy taken when editing began, so that what the panel does not show, such as
    // the code and the name, is saved unchanged.
    RegraVigilo r = *m_emEdicao;
    QList<bool> marcados;
    for (QCheckBox* c : m_dias) marcados << c->isChecked();
    r.dias = DiasMarcados(marcados);
    r.horaPrimeiro = Msk_Hora_Primeiro->text();
    r.horaSegunda = Msk_Hora_Segundo->text();
    r.dataFiltro = DataFiltroDigitada(Msk_Data_Filtro->text());
    for (int i = 0; i < m_pesquisa.size(); ++i)
        if (m_pesquisa.at(i)->isChecked()) r.buscaPeca = i;
    // When the save reports failure the panel stays open with what was typed. The list is reloaded
    // only after success, and the cursor stays on the rule because its grid kept its row while
    // hidden.
    if (!SalvaRegra(core::database(), r)) return;
    alternaEdicao(false);
    ListarRegras();
}

// Drops the typed fields by just leaving the panel; the next edit loads them again from the rule.
// Folders added or removed meanwhile are not restored, since those calls were made at the click.
void PainelListaRegras::Btn_Cancelar_RegraClick() { alternaEdicao(false); }

void PainelListaRegras::Btn_Excluir_RegraClick()
{
    const std::optional<RegraVigilo> r = regraAtual();
    if (!r) return;
    // The list is reloaded only when the deletion reports success. The deleted code is then no
    // longer found, so the cursor goes to the first rule.
    if (ExcluiRegra(core::database(), *r, core::session().userCode)) ListarRegras();
}

void PainelListaRegras::SB_Add_PastaClick()
{
    if (!m_emEdicao) return;
    const std::optional<QString> pasta = ui::prompts().input(s("Número da Pasta"), s("Digite o número"), QString());
    // A prompt without an answer and a blank answer both end here, before any database call.
    if (!pasta || pasta->trimmed().isEmpty()) return;
    AdicionaPastaRegra(core::database(), *m_emEdicao, pasta->trimmed(), core::session().userCode);
    // The list always shows what is stored, whatever the number of rules.
    ListarProcessosRegra(m_emEdicao->codigo);
}

// Serves both the side button and the grid's popup menu. The row is checked against m_membros
// because either can be used with an empty grid.
void PainelListaRegras::Excluirpastadaregra1Click()
{
    const int linha = linhaAtualGrade(DBG_Processos);
    if (!m_emEdicao || linha < 0 || linha >= m_membros.size()) return;
    RetiraPastaRegra(core::database(), m_membros.at(linha), core::session().userCode);
    ListarProcessosRegra(m_emEdicao->codigo);
}

// Exports the grid of the view on screen: the folders while editing, otherwise the rules.
void PainelListaRegras::Btn_ExportarClick() { ui_common::ExportaCxGrid(m_editando ? DBG_Processos : DBG_Regras); }

} // namespace lavrix::monitoring
