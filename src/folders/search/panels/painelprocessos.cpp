/*
 * Builds the process criteria page and moves its values to and from CriteriosPesquisa. The
 * constructor creates the controls and wires their buttons; preenche copies what they hold into
 * the criteria, and mostraNumeros puts the numbers and protocols back. The selected type codes
 * live in m_tipos, apart from the combo: the picker fills it, the clear button and limpaSelecoes
 * empty it, and preenche sends it beside the combo's own code. A second type list, once handed
 * over by defineListaTiposPareceres, receives the picker's result too.
 */
#include "folders/search/panels/painelprocessos.h"

#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::folders {

PainelProcessos::PainelProcessos(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsProcessos"));
    fp::Formulario f(p);
    cbxStatusProcesso = new QComboBox(p);
    cbxStatusProcesso->setObjectName(QStringLiteral("cbxStatusProcesso"));
    fp::marca(cbxStatusProcesso, fp::kTagCriterio);
    cbxStatusProcesso->addItems({QStringLiteral("Não aplicável"), QStringLiteral("Ativo"), QStringLiteral("Suspenso"),
                                 QStringLiteral("Encerrado")});
    // Adding items to an empty combo selects the first one, so without this reset an untouched
    // page would send "Não aplicável". Index -1 means no status, which preenche sends as an empty
    // text.
    cbxStatusProcesso->setCurrentIndex(-1);
    f.linha(QStringLiteral("Status do processo"), cbxStatusProcesso);
    cbxTipoProcesso = fp::lista(p, "cbxTipoProcesso", dados::listaTiposProcesso(), "tipo_projeto");
    auto* limpaTipo = fp::botao(p, "btnLimpaTipoProcesso", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiTipo = fp::botao(p, "btnMultiTipoProcesso", QStringLiteral("..."), QStringLiteral("Procura tipo"));
    auto* listaTipos = fp::botao(p, "btnListaTiposProcesso", QStringLiteral("..."), QStringLiteral("Selecionar vários tipos"));
    f.linha(QStringLiteral("Tipo do projeto / processo"), cbxTipoProcesso, {limpaTipo, multiTipo, listaTipos});
    listaTipos->hide(); // behind the picker button
    ui::conecta(listaTipos, &QToolButton::clicked, this, [this] {
        fp::listaAntiga(this, QStringLiteral("rirod_tipop"), QStringLiteral("codigo"), QStringLiteral("descricao"), m_tipos,
                        cbxTipoProcesso);
    });
    // Emptying the combo is not enough: codes left in m_tipos would still reach the criteria
    // through tiposProcessoSelecionados.
    ui::conecta(limpaTipo, &QToolButton::clicked, this, [this] {
        cbxTipoProcesso->limpa();
        fp::reabilita(cbxTipoProcesso);
        m_tipos.clear();
    });
    ui::conecta(multiTipo, &QToolButton::clicked, this, [this] { multiTipos(false); });
    // activated fires on a user's choice, not on changes made by code. With m_tipos at 3 and 8,
    // choosing 5 leaves 5 and 8; with m_tipos empty, the choice travels only as tipoProcesso.
    ui::conecta(cbxTipoProcesso, &QComboBox::activated, this, [this](int) {
        if (!m_tipos.isEmpty()) m_tipos[0] = cbxTipoProcesso->codigo();
    });
    auto* grupo = new QGroupBox(QStringLiteral("Números do Processo"), p);
    auto* g = new QGridLayout(grupo);
    const char* nomes[] = {"edtNumPrc1", "edtNumPrc2", "edtNumPrc3", "edtNumPrc4"};
    for (int i = 0; i < 4; ++i) {
        edtInst[i] = fp::caixa(grupo, nomes[i]);
        g->addWidget(new QLabel(QStringLiteral("%1ª Inst.").arg(i + 1), grupo), i, 0);
        g->addWidget(edtInst[i], i, 1);
    }
    edtProt3 = fp::caixa(grupo, "edtNumProto3");
    edtProt4 = fp::caixa(grupo, "edtNumProto4");
    g->addWidget(new QLabel(QStringLiteral("3º Prot."), grupo), 2, 2);
    g->addWidget(edtProt3, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("4º Prot."), grupo), 3, 2);
    g->addWidget(edtProt4, 3, 3);
    f.sozinho(grupo);
    cbxTribunal = fp::lista(p, "cbxTribunalP", dados::listaTribunaisSemGrupo(), "tribunal");
    auto* limpaTrib = fp::botao(p, "btnLimpaTribunal", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaTrib, &QToolButton::clicked, this, [this] { cbxTribunal->limpa(); });
    f.linha(QStringLiteral("Tribunal"), cbxTribunal, {limpaTrib});
    cbxComarca = fp::lista(p, "cbxComarcaP", dados::listaComarcas());
    auto* limpaCom = fp::botao(p, "btnLimpaComarcaP", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaCom, &QToolButton::clicked, this, [this] { cbxComarca->limpa(); });
    f.linha(QStringLiteral("Comarca"), cbxComarca, {limpaCom});
    edtTipoNaoContenha = fp::caixa(p, "edtTipoNaoContenha");
    f.linha(QStringLiteral("Tipo do projeto / processo que não contenha..."), edtTipoNaoContenha);
    edtOutraParteLitis = fp::caixa(p, "edtOutraParteLitis");
    f.linha(QStringLiteral("Outra parte/ Litis / Não litis que contenha:"), edtOutraParteLitis);
    chkDigital = fp::caixaMarca(p, QStringLiteral("Processo Digital"), "chkProcessoDigital");
    chkEstrategico = fp::caixaMarca(p, QStringLiteral("Processo Estratégico"), "chkProcessoEstrategico");
    chkInestimavel = fp::caixaMarca(p, QStringLiteral("Valor Inestimável"), "chkValorInestimavel", 0);
    f.sozinho(chkDigital);
    f.sozinho(chkEstrategico);
    f.sozinho(chkInestimavel);
    f.fim();
}

// Whichever page asks, the result replaces the same m_tipos; pareceres is only passed on to the
// picker, which is given the present codes joined by commas. A result of "3,8" becomes the two
// codes 3 and 8.
void PainelProcessos::multiTipos(bool pareceres)
{
    const auto r = fp::escolhe(QStringLiteral("IniciaTipoP"), m_tipos.join(QLatin1Char(',')), std::nullopt, {}, pareceres);
    // No result leaves the codes and both lists as they were.
    if (!r) return;
    m_tipos = r->split(QLatin1Char(','));
    fp::marcaSelecao(cbxTipoProcesso, *r);
    // Null until defineListaTiposPareceres is called, so the picker also works without the second
    // list.
    if (m_tiposPareceres) fp::marcaSelecao(m_tiposPareceres, *r);
}

// Unlike the clear button, this does not call limpa on the combo.
void PainelProcessos::limpaSelecoes()
{
    fp::reabilita(cbxTipoProcesso);
    m_tipos.clear();
}

// The text must match an item exactly, case included: "Ativo" gives index 1, while an unknown text
// gives -1 and so no status.
void PainelProcessos::defineStatusProcesso(const QString& status)
{
    cbxStatusProcesso->setCurrentIndex(cbxStatusProcesso->findText(status));
}

// Needed after a search that rewrites the numbers in c, so that the boxes show what was searched
// for.
void PainelProcessos::mostraNumeros(const CriteriosPesquisa& c)
{
    for (int i = 0; i < 4; ++i) edtInst[i]->setText(c.numeroInstancia[i]);
    edtProt3->setText(c.protocolo3);
    edtProt4->setText(c.protocolo4);
}

// Texts go out as typed, with no trimming or checking. The type goes out twice, as the combo's
// code and as the m_tipos list.
void PainelProcessos::preenche(CriteriosPesquisa& c) const
{
    c.statusProcesso = cbxStatusProcesso->currentIndex() < 0 ? QString() : cbxStatusProcesso->currentText();
    c.tipoProcesso = cbxTipoProcesso->codigo();
    for (int i = 0; i < 4; ++i) c.numeroInstancia[i] = edtInst[i]->text();
    c.protocolo3 = edtProt3->text();
    c.protocolo4 = edtProt4->text();
    c.tribunal = cbxTribunal->codigo();
    c.comarca = cbxComarca->codigo();
    c.tipoNaoContenha = edtTipoNaoContenha->text();
    c.outraParteLitisContenha = edtOutraParteLitis->text();
    c.processoDigital = chkDigital->isChecked();
    c.processoEstrategico = chkEstrategico->isChecked();
    c.valorInestimavel = chkInestimavel->isChecked();
    c.tiposProcessoSelecionados = m_tipos;
}

} // namespace lavrix::folders
