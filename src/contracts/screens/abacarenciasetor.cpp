/*
 * Joins the limit panel, the cost-sector grace grid and two further lists in one tab, of which the
 * grid is edited here and the rest have their own classes. The contract's limit kind, kept by
 * mostraContrato, decides whether the grid is visible and whether abre loads it, so mostraContrato
 * has to run before abre. Editing goes through m_buffer: mostra fills it with the row on display,
 * and Gravar copies it, overlays the two editors and saves.
 */
#include "contracts/screens/abacarenciasetor.h"

#include "contracts/data/contrato.h"
#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/listasfranquia.h"
#include "contracts/screens/painelfranquia.h"
#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

AbaCarenciaSetor::AbaCarenciaSetor(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela, tabelaLinhas("cxGridCarenciaSetor", {s("Setor de Custo"), s("Carência (horas)")}), "Car")
{
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cbSetorCusto = nomeado(new QComboBox, "cbSetorCusto");
    spCarenciaH = nomeado(new QSpinBox, "spCarenciaH");
    spCarenciaH->setRange(0, 999999);
    auto* form = new QFormLayout;
    form->addRow(s("Setor de Custo"), cbSetorCusto);
    form->addRow(s("Carência (horas)"), spCarenciaH);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    pnlCarencia = nomeado(new QWidget, "pnlCarenciaSetor");
    auto* lp = new QHBoxLayout(pnlCarencia);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(m_grade, 3);
    lp->addLayout(editores, 2);
    m_franquia = new PainelFranquia(tela);
    m_periodos = new ListaPeriodosFranquia(tela);
    m_franquia->periodos()->layout()->addWidget(m_periodos);
    m_carenciaFlex = new ListaCarenciaFlexivel(tela);
    m_franquia->carenciaFlexivel()->layout()->addWidget(m_carenciaFlex);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_franquia);
    l->addWidget(pnlCarencia, 1);
    l->addStretch();
    connect(cbSetorCusto, &QComboBox::activated, this, [this] { editar(); });
    // Unlike activated, which answers to the user alone, valueChanged also fires when mostra calls
    // setValue; that happens while m_carregando is raised.
    connect(spCarenciaH, &QSpinBox::valueChanged, this, [this] { editar(); });
    // Hidden until a contract with a fitting limit kind is shown.
    pnlCarencia->setVisible(false);
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaCarenciaSetor::titulo() const { return s("Franquia"); }

void AbaCarenciaSetor::mostraContrato(const Contrato& c)
{
    m_limiteFt = c.limiteFt;
    pnlCarencia->setVisible(mostraCarenciaSetor(m_limiteFt));
    m_franquia->mostraContrato(c);
}

void AbaCarenciaSetor::completaContrato(Contrato& c) const { m_franquia->completaContrato(c); }

// The sector rows are read just for limit kinds that show them, but both lists are opened
// regardless.
void AbaCarenciaSetor::abre(const QString& numero)
{
    m_contrato = numero;
    if (mostraCarenciaSetor(m_limiteFt)) carrega(0);
    m_periodos->abre(numero);
    m_carenciaFlex->abre(numero);
}

void AbaCarenciaSetor::fecha()
{
    AbaLinhasTipadas::fecha();
    m_periodos->fecha();
    m_carenciaFlex->fecha();
}

QList<CarenciaSetorContrato> AbaCarenciaSetor::leLinhas()
{
    return dados::carenciasSetorContrato(core::database(), m_contrato);
}

void AbaCarenciaSetor::carregaListas()
{
    cbSetorCusto->clear();
    for (const auto& [codigo, descricao] : dados::setoresCusto(core::database(), m_tela.configuracao().setorSoAtivos))
        cbSetorCusto->addItem(descricao, codigo);
}

QStringList AbaCarenciaSetor::textosLinha(const CarenciaSetorContrato& c) const
{
    return {c.descricaoSetor.isEmpty() ? c.setorCusto : c.descricaoSetor, QString::number(c.carenciaH)};
}

void AbaCarenciaSetor::mostra(const CarenciaSetorContrato& c)
{
    m_carregando = true;
    m_buffer = c;
    int i = cbSetorCusto->findData(c.setorCusto);
    // A stored sector can be absent from the combo, for instance when the settings list active
    // sectors alone. It is then added on the spot; otherwise the index would be -1 and saving the
    // row would be refused for lack of a sector.
    if (i < 0 && !c.setorCusto.isEmpty()) {
        cbSetorCusto->addItem(c.descricaoSetor.isEmpty() ? c.setorCusto : c.descricaoSetor, c.setorCusto);
        i = cbSetorCusto->count() - 1;
    }
    cbSetorCusto->setCurrentIndex(i);
    spCarenciaH->setValue(c.carenciaH);
    m_carregando = false;
}

QList<QWidget*> AbaCarenciaSetor::editores() const { return {cbSetorCusto, spCarenciaH}; }

void AbaCarenciaSetor::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    CarenciaSetorContrato c;
    c.contrato = m_contrato;
    // The state changes before mostra fills the editors. The new row's contract number reaches
    // Gravar through m_buffer, which mostra sets.
    defineEstado(EstadoLinhas::Inserindo);
    mostra(c);
    cbSetorCusto->setFocus();
}

bool AbaCarenciaSetor::Gravar()
{
    if (!editando()) return false;
    // Starting from the buffer preserves the fields without an editor, such as the id and the
    // contract.
    CarenciaSetorContrato c = m_buffer;
    c.setorCusto = cbSetorCusto->currentData().toString();
    c.carenciaH = spCarenciaH->value();
    if (c.setorCusto.isEmpty()) {
        ui::warning(s("Favor preencher o setor de custo."));
        cbSetorCusto->setFocus();
        return false;
    }
    carrega(dados::gravaCarenciaSetorContrato(core::database(), c));
    return true;
}

void AbaCarenciaSetor::ApagarClick()
{
    const QList<int> linhas = linhasParaApagar(s("Deseja apagar o Documento?"));
    if (linhas.isEmpty()) return;
    // The ids are collected before the deletion, since carrega then reads the rows again and grid
    // positions no longer identify the old ones.
    QList<int> ids;
    for (int r : linhas) ids << m_linhas[r].id;
    dados::apagaCarenciasSetorContrato(core::database(), ids);
    carrega(0);
}

} // namespace lavrix::contracts
