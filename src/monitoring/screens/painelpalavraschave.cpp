/*
 * Edits the movement keyword rules one at a time: a grid lists the rules held in m_regras, and the
 * panel under it shows the current rule or the one being typed. abre fills the lookups before the
 * rules, because showing a rule selects codes that must already be in the combos. Insert and Edit
 * put a starting rule in m_edicao; Save lays the widgets' values over it, validates and stores the
 * result, then reloads the grid. m_editando tells browsing from editing, and defineEdicao turns it
 * into the enabled state of the grid, the panel and the buttons.
 */
#include "monitoring/screens/painelpalavraschave.h"

#include "core/session.h"
#include "monitoring/data/listasmonitoramento.h"
#include "monitoring/data/regraspalavrachave.h"
#include "monitoring/rules/validacoesmonitoramento.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;
using namespace controles;

// A lookup with its clear button ("Limpar ...") on one line.
QHBoxLayout* linhaLookup(QComboBox* c, QPushButton* limpar)
{
    // A null limpar leaves the combo alone on the line. The movement lookup passes its search
    // button here in place of a clear button.
    auto* l = new QHBoxLayout;
    l->addWidget(c, 1);
    if (limpar) l->addWidget(limpar);
    return l;
}

} // namespace

// The widgets are created and laid out before the signals are connected, so filling the reserved
// words reaches no handler. The other lists stay empty until abre runs.
PainelPalavrasChave::PainelPalavrasChave(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Tb_Configura_Movimentacao"));
    Grid_Mov = grade(this, "Grid_Mov", {s("Palavra Chave"), s("Movimentação"), s("Decisão"), s("Tribunal"), s("Instância"),
                                        s("Nº Instância")});
    // Its parent is the whole tab and not Pnl_Edicao, so it stays usable while the panel is
    // disabled and can itself start an edit.
    Cb_PalavraReservadas = combo(this, "Cb_PalavraReservadas");
    Cb_PalavraReservadas->addItems({QString(), PalavraProximaAudiencia(), PalavraTodas()});

    Pnl_Edicao = new QWidget(this);
    Pnl_Edicao->setObjectName(s("Pnl_Edicao"));
    Le_PalavraChave = edicao(Pnl_Edicao, "Le_PalavraChave", 100);
    Lbl_QualquerPalavra = new QLabel(s("qualquer palavra"), Pnl_Edicao);
    Lbl_QualquerPalavra->setObjectName(s("Lbl_QualquerPalavra"));
    Cb_Movimentacao = combo(Pnl_Edicao, "Cb_Movimentacao");
    Cb_Movimentacao->setMaxVisibleItems(25);
    QPushButton* localizar = botao(Pnl_Edicao, "Btn_LocalizarMov", "Localizar Movimentações");
    Cb_Decisao = combo(Pnl_Edicao, "Cb_Decisao");
    Cb_Tribunal = combo(Pnl_Edicao, "Cb_Tribunal");
    Cb_Instancia = combo(Pnl_Edicao, "Cb_Instancia");
    Cb_Setor = combo(Pnl_Edicao, "Cb_Setor");
    QPushButton* limpaTribunal = botao(Pnl_Edicao, "Btn_LimparTribunal", "Limpar Tribunal");
    QPushButton* limpaInstancia = botao(Pnl_Edicao, "Btn_LimparInstancia", "Limpar Instância");
    QPushButton* limpaSetor = botao(Pnl_Edicao, "Btn_LimparSetor", "Limpar Setor");
    QPushButton* limpaDecisao = botao(Pnl_Edicao, "Btn_LimparDecisao", "Limpar Decisão");
    Chk_EAudiencia = marca(Pnl_Edicao, "Chk_EAudiencia", "É uma audiência?");
    Chk_EAudiencia->setToolTip(s("Para verificar se é uma audiência o Vigilo verifica se na descrição do andamento há alguma "
                                 "data/hora e ainda se existe a palavra audiência.\nO serviço só insere a audiência caso ela "
                                 "seja futura."));
    Chk_InserirMovimentacao = marca(Pnl_Edicao, "Chk_InserirMovimentacao", "Inserir também uma movimentação");
    Chk_ChecarExistenciaAudiencia = marca(Pnl_Edicao, "Chk_ChecarExistenciaAudiencia", "Checar se já existe audiência marcada");

    auto* condicoes = new QGroupBox(s("Condições da Pasta do processo monitorado no momento em que o andamento é recebido"),
                                    Pnl_Edicao);
    auto* lc = new QGridLayout(condicoes);
    lc->addWidget(new QLabel(s("Tribunal atual"), condicoes), 0, 0);
    lc->addLayout(linhaLookup(Cb_Tribunal, limpaTribunal), 0, 1);
    lc->addWidget(new QLabel(s("Instância atual"), condicoes), 1, 0);
    lc->addLayout(linhaLookup(Cb_Instancia, limpaInstancia), 1, 1);
    lc->addWidget(new QLabel(s("Setor"), condicoes), 2, 0);
    lc->addLayout(linhaLookup(Cb_Setor, limpaSetor), 2, 1);
    lc->setColumnStretch(1, 1);
    auto* execucao = new QGroupBox(s("Execução"), Pnl_Edicao);
    execucao->setToolTip(s("Caso tenha encontrado algum andamento no tribunal que coincida com as condições especificadas "
                           "acima, o sistema vai inserir uma nova movimentação na pasta do processo com os dados abaixo."));
    auto* lx = new QGridLayout(execucao);
    lx->addWidget(new QLabel(s("Movimentação"), execucao), 0, 0);
    lx->addLayout(linhaLookup(Cb_Movimentacao, localizar), 0, 1);
    lx->addWidget(new QLabel(s("Decisão"), execucao), 1, 0);
    lx->addLayout(linhaLookup(Cb_Decisao, limpaDecisao), 1, 1);
    lx->addWidget(Chk_EAudiencia, 2, 1, Qt::AlignLeft);
    lx->addWidget(Chk_InserirMovimentacao, 3, 1, Qt::AlignLeft);
    lx->addWidget(Chk_ChecarExistenciaAudiencia, 4, 1, Qt::AlignLeft);
    lx->setColumnStretch(1, 1);
    auto* le = new QVBoxLayout(Pnl_Edicao);
    auto* palavra = new QHBoxLayout;
    palavra->addWidget(new QLabel(s("Palavra Chave"), Pnl_Edicao));
    palavra->addWidget(Le_PalavraChave, 1);
    palavra->addWidget(Lbl_QualquerPalavra);
    le->addLayout(palavra);
    le->addWidget(condicoes);
    le->addWidget(execucao);

    Btn_Inserir_Mov = botao(this, "Btn_Inserir_Mov", "Inserir");
    Btn_Editar_Mov = botao(this, "Btn_Editar_Mov", "Editar");
    Btn_Gravar_Mov = botao(this, "Btn_Gravar_Mov", "Gravar");
    Btn_Cancelar_Mov = botao(this, "Btn_Cancelar_Mov", "Cancelar");
    Btn_Apagar_Mov = botao(this, "Btn_Apagar_Mov", "Apagar");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {Btn_Inserir_Mov, Btn_Editar_Mov, Btn_Gravar_Mov, Btn_Cancelar_Mov, Btn_Apagar_Mov}) botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(new QLabel(s("Palavras reservadas"), this));
    botoes->addWidget(Cb_PalavraReservadas);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Grid_Mov, 1);
    raiz->addLayout(botoes);
    raiz->addWidget(Pnl_Edicao);

    ui::conecta(Btn_Inserir_Mov, &QPushButton::clicked, this, [this] { Btn_Inserir_MovClick(); });
    ui::conecta(Btn_Editar_Mov, &QPushButton::clicked, this, [this] { Btn_Editar_MovClick(); });
    ui::conecta(Btn_Gravar_Mov, &QPushButton::clicked, this, [this] { Btn_Gravar_MovClick(); });
    ui::conecta(Btn_Cancelar_Mov, &QPushButton::clicked, this, [this] { Btn_Cancelar_MovClick(); });
    ui::conecta(Btn_Apagar_Mov, &QPushButton::clicked, this, [this] { Btn_Apagar_MovClick(); });
    // activated comes only from the user, and also when the same word is picked again;
    // currentIndexChanged would miss that second pick.
    ui::conecta(Cb_PalavraReservadas, &QComboBox::activated, this, [this](int i) { Cb_PalavraReservadasSelect(i); });
    // clicked is not emitted by setChecked, so mostraRegra can load a stored rule without its two
    // options being cleared on the way.
    ui::conecta(Chk_EAudiencia, &QCheckBox::clicked, this, [this] { AjustaOpcoesAudiencia(); });
    ui::conecta(Cb_Movimentacao, &QComboBox::currentIndexChanged, this, [this] { AtualizaListaDecisao(); });
    ui::conecta(localizar, &QPushButton::clicked, this, [this] { LocalizarMovimentacoes(); });
    ui::conecta(limpaTribunal, &QPushButton::clicked, this, [this] { selecionaCodigo(Cb_Tribunal, {}); });
    ui::conecta(limpaInstancia, &QPushButton::clicked, this, [this] { selecionaCodigo(Cb_Instancia, {}); });
    ui::conecta(limpaSetor, &QPushButton::clicked, this, [this] { selecionaCodigo(Cb_Setor, {}); });
    ui::conecta(limpaDecisao, &QPushButton::clicked, this, [this] { selecionaCodigo(Cb_Decisao, {}); });
    // textChanged is emitted for setText as well as for typing, so the label follows both the
    // rules shown by mostraRegra and the user's input.
    ui::conecta(Le_PalavraChave, &QLineEdit::textChanged, this,
                [this](const QString& t) { Lbl_QualquerPalavra->setVisible(t == PalavraTodas()); });
    ui::conecta(Grid_Mov, &QTableWidget::currentCellChanged, this, [this] {
        // While a rule is being edited a change of row must not reload the panel, or the typed
        // values would be lost.
        if (const RegraPalavraChave* r = regraAtual(); r && !m_editando) mostraRegra(*r);
    });
    defineEdicao(false);
}

void PainelPalavrasChave::abre()
{
    db::Database& db = core::database();
    QList<ItemCodigo> instancias = ListaInstancias(db);
    // The level goes into the visible text only: level 2 adds " (2)" to the description, and the
    // code that is stored stays as it was.
    for (ItemCodigo& i : instancias) i.descricao += s(" (%1)").arg(i.nivel);
    preencheCodigos(Cb_Instancia, instancias, true);
    preencheCodigos(Cb_Tribunal, ListaTribunaisFolha(db), true);
    preencheCodigos(Cb_Setor, ListaSetoresFolha(db), true);
    preencheCodigos(Cb_Movimentacao, ListaMovimentacoesFolha(db), true);
    // Needs Cb_Movimentacao filled first, since the decisions are listed for the movement code
    // chosen there.
    AtualizaListaDecisao();
    listaRegras(0);
    // AjustaOpcoesAudiencia clears and disables the two options only while m_editando is true, so
    // the flag is raised for this one call and lowered again by defineEdicao.
    m_editando = true; // the pending edit is cancelled below
    AjustaOpcoesAudiencia();
    defineEdicao(false);
}

// Reloads the rules and selects the one whose id is given. When no rule has that id the first row
// is taken, which is what callers passing 0 rely on. With ids 4, 7 and 9, asking for 7 selects row
// 1 and asking for 5 selects row 0.
void PainelPalavrasChave::listaRegras(qlonglong selecionar)
{
    m_regras = ListaRegrasPalavraChave(core::database());
    // Resizing the grid and moving its current cell would emit currentCellChanged while the rows
    // are half filled. The signals stay blocked to the end of the method, which is why it calls
    // mostraRegra itself.
    const QSignalBlocker bloqueio(Grid_Mov);
    Grid_Mov->setRowCount(int(m_regras.size()));
    int linhaSelecionada = m_regras.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_regras.size(); ++i) {
        const RegraPalavraChave& r = m_regras[i];
        // Six texts in the order of the column titles given in the constructor; the loop bound
        // below has to change with them. A rule without an instance code shows a blank level and
        // not a number.
        const QString textos[] = {r.palavraChave, r.descMovimentacao, r.descDecisao, r.descTribunal, r.descInstancia,
                                  r.codInstancia.isEmpty() ? QString() : QString::number(r.nivelInstancia)};
        for (int c = 0; c < 6; ++c) celula(Grid_Mov, i, c, textos[c]);
        if (r.id == selecionar) linhaSelecionada = i;
    }
    // Row -1 leaves the empty grid without a current cell, so regraAtual returns null and the
    // panel gets a default rule.
    Grid_Mov->setCurrentCell(linhaSelecionada, 0);
    mostraRegra(linhaSelecionada >= 0 ? m_regras[linhaSelecionada] : RegraPalavraChave{});
}

// Relies on grid row n being m_regras[n], the order in which listaRegras fills it. The pointer
// leads into m_regras and must not be kept across a call to listaRegras, which replaces the list.
const RegraPalavraChave* PainelPalavrasChave::regraAtual() const
{
    const int linha = Grid_Mov->currentRow();
    return linha >= 0 && linha < m_regras.size() ? &m_regras[linha] : nullptr;
}

void PainelPalavrasChave::mostraRegra(const RegraPalavraChave& r)
{
    Le_PalavraChave->setText(r.palavraChave);
    // The order matters: the movement decides which decisions are listed, so the list is refreshed
    // before the rule's decision is selected in it.
    selecionaCodigo(Cb_Movimentacao, r.codMovimentacao);
    AtualizaListaDecisao();
    selecionaCodigo(Cb_Decisao, r.codDecisao);
    selecionaCodigo(Cb_Tribunal, r.codTribunal);
    selecionaCodigo(Cb_Instancia, r.codInstancia);
    selecionaCodigo(Cb_Setor, r.codSetor);
    Chk_EAudiencia->setChecked(r.eAudiencia);
    Chk_InserirMovimentacao->setChecked(r.inserirMovimentacao);
    Chk_ChecarExistenciaAudiencia->setChecked(r.checarExistenciaAudiencia);
}

RegraPalavraChave PainelPalavrasChave::regraDigitada() const
{
    // Starts from the rule the edit began with, so what the panel does not show, such as the id,
    // is carried over to the save. The description texts also remain those of the starting rule;
    // only the codes are read from the combos.
    RegraPalavraChave r = m_edicao;
    r.palavraChave = Le_PalavraChave->text().trimmed();
    r.codMovimentacao = codigoEscolhido(Cb_Movimentacao);
    r.codDecisao = codigoEscolhido(Cb_Decisao);
    r.codTribunal = codigoEscolhido(Cb_Tribunal);
    r.codInstancia = codigoEscolhido(Cb_Instancia);
    r.codSetor = codigoEscolhido(Cb_Setor);
    r.eAudiencia = Chk_EAudiencia->isChecked();
    r.inserirMovimentacao = Chk_InserirMovimentacao->isChecked();
    r.checarExistenciaAudiencia = Chk_ChecarExistenciaAudiencia->isChecked();
    return r;
}

// Editing and browsing exclude each other: the grid is locked while the panel is open. Edit and
// Delete also need a current row, so callers refresh the grid before calling this.
void PainelPalavrasChave::defineEdicao(bool editando)
{
    m_editando = editando;
    const bool temRegra = regraAtual() != nullptr;
    Btn_Inserir_Mov->setEnabled(!editando);
    Btn_Editar_Mov->setEnabled(!editando && temRegra);
    Btn_Apagar_Mov->setEnabled(!editando && temRegra);
    Btn_Gravar_Mov->setEnabled(editando);
    Btn_Cancelar_Mov->setEnabled(editando);
    Pnl_Edicao->setEnabled(editando);
    Grid_Mov->setEnabled(!editando);
}

void PainelPalavrasChave::AjustaOpcoesAudiencia()
{
    // There is a third case: unticked while browsing, nothing is touched and the options keep the
    // values of the rule on show.
    if (Chk_EAudiencia->isChecked()) {
        Chk_InserirMovimentacao->setEnabled(true);
        Chk_ChecarExistenciaAudiencia->setEnabled(true);
    } else if (m_editando) {
        // Cleared as well as disabled, because regraDigitada reads the ticks whether or not the
        // boxes are enabled.
        Chk_InserirMovimentacao->setChecked(false);
        Chk_ChecarExistenciaAudiencia->setChecked(false);
        Chk_InserirMovimentacao->setEnabled(false);
        Chk_ChecarExistenciaAudiencia->setEnabled(false);
    }
}

void PainelPalavrasChave::AtualizaListaDecisao()
{
    // The choice is remembered because refilling replaces the items. It is restored only if the
    // new list still holds it; otherwise findData gives -1 and the decision becomes blank.
    const QString atual = codigoEscolhido(Cb_Decisao);
    preencheCodigos(Cb_Decisao, ListaDecisoes(core::database(), codigoEscolhido(Cb_Movimentacao)), true);
    selecionaCodigo(Cb_Decisao, Cb_Decisao->findData(atual) >= 0 ? atual : QString());
}

void PainelPalavrasChave::Btn_Inserir_MovClick()
{
    // A fresh rule drops the id of any earlier edit, so saving does not carry it over.
    m_edicao = RegraPalavraChave{};
    mostraRegra(m_edicao);
    // Must precede the next two calls: AjustaOpcoesAudiencia clears the options only while
    // editing, and a field in a disabled panel cannot take the focus.
    defineEdicao(true);
    AjustaOpcoesAudiencia();
    Le_PalavraChave->setFocus();
}

void PainelPalavrasChave::Btn_Editar_MovClick()
{
    const RegraPalavraChave* r = regraAtual();
    if (!r) return;
    m_edicao = *r;
    mostraRegra(m_edicao);
    defineEdicao(true);
    AjustaOpcoesAudiencia();
}

void PainelPalavrasChave::Btn_Gravar_MovClick()
{
    if (!m_editando) return;
    const RegraPalavraChave r = regraDigitada();
    const QString aviso = ValidaRegraPalavraChave(core::database(), r);
    // An empty text means the rule was accepted. Otherwise the edit stays open with everything
    // typed still in place.
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return;
    }
    // The returned id lets listaRegras select the saved rule, also when it is new. If saving
    // throws, m_editando is still true and the edit is not closed.
    const qlonglong id = GravaRegraPalavraChave(core::database(), r);
    m_editando = false;
    listaRegras(id);
    defineEdicao(false);
}

void PainelPalavrasChave::Btn_Cancelar_MovClick()
{
    // Called while m_editando is still true, so with the box unticked both options are cleared and
    // disabled; mostraRegra then puts back the ticks of the current rule.
    AjustaOpcoesAudiencia();
    m_editando = false;
    const RegraPalavraChave* r = regraAtual();
    mostraRegra(r ? *r : RegraPalavraChave{});
    defineEdicao(false);
}

void PainelPalavrasChave::Btn_Apagar_MovClick()
{
    const RegraPalavraChave* r = regraAtual();
    if (!r) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro?"), s("Excluir"), ui::PromptKind::Warning, ui::Answer::No)) return;
    // r points into m_regras, so its id is used before listaRegras replaces the list. defineEdicao
    // comes last, because the deleted rule may have been the only one.
    ApagaRegraPalavraChave(core::database(), r->id);
    listaRegras(0);
    defineEdicao(false);
}

void PainelPalavrasChave::Cb_PalavraReservadasSelect(int indice)
{
    // Index 0 is the blank entry and -1 means no choice; neither starts an edit.
    if (indice <= 0) return;
    if (!m_editando) {
        if (regraAtual()) Btn_Editar_MovClick();
        else Btn_Inserir_MovClick();
    }
    // Set after the edit has started, because both click handlers call mostraRegra, which
    // overwrites the keyword.
    Le_PalavraChave->setText(Cb_PalavraReservadas->itemText(indice));
}

void PainelPalavrasChave::LocalizarMovimentacoes()
{
    const QString atual = codigoEscolhido(Cb_Movimentacao);
    const QString codigo = ui_common::escolheCodigo(s("IniciaTipoMov"), atual);
    // An empty result or the same code leaves the combo, and with it the decision list, untouched.
    if (!codigo.isEmpty() && codigo != atual) selecionaCodigo(Cb_Movimentacao, codigo);
}

} // namespace lavrix::monitoring
