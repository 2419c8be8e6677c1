#include "contracts/screens/painelcondicoesfatminimo.h"

#include "contracts/rules/fatminimo.h"
#include "contracts/screens/controles.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

struct ControlesCondicaoFatMinimo {
    const char* titulo;
    const char* nome;        // btnAdd<nome>_FatMinimo, btnExclui<nome>_FatMinimo, grid<nome>_FatMinimo
    const char* adicionar;
    const char* excluir;
    const char* operacao;    // the picker
};

ControlesCondicaoFatMinimo controlesCondicao(CondicaoFatMinimo c)
{
    switch (c) {
    case CondicaoFatMinimo::Setor:
        return {"Setores de Custo", "Setor", "Adicionar Setores de Custos", "Excluir Setor de Custo", "IniciaSetor"};
    case CondicaoFatMinimo::TipoP:
        return {"Tipos de Projeto", "TipoP", "Adicionar Tipo de Projeto", "Excluir Tipo de Projeto", "IniciaTipoP"};
    case CondicaoFatMinimo::Cidades:
        return {"Cidades", "Cidades", "Adicionar Cidades", "Excluir Cidades", "IniciaCidades"};
    case CondicaoFatMinimo::UF: return {"UF", "UF", "Adicionar UF", "Excluir UF", "IniciaUF"};
    case CondicaoFatMinimo::Tribunais: break;
    }
    return {"Tribunais", "Tribunal", "Adicionar Tribunal", "Excluir Tribunal", "IniciaTribunais"};
}

} // namespace

PainelCondicoesFatMinimo::PainelCondicoesFatMinimo(std::function<bool()> regraEmEdicao, QWidget* parent)
    : QGroupBox(s("Condições de Faturamento"), parent), m_regraEmEdicao(std::move(regraEmEdicao))
{
    setObjectName(s("gbCondicoesFatMinimo"));
    auto* grade = new QGridLayout(this);
    int coluna = 0;
    for (CondicaoFatMinimo c : kCondicoesFatMinimo) {
        const auto ctl = controlesCondicao(c);
        const QString nome = s(ctl.nome);
        auto* caixa = new QGroupBox(s(ctl.titulo));
        auto* l = new QVBoxLayout(caixa);
        auto* t = tabelaLinhas("", {s("Código"), s("Descrição")});
        t->setObjectName(s("grid") + nome + s("_FatMinimo"));
        auto* add = new QPushButton(s(ctl.adicionar));
        add->setObjectName(s("btnAdd") + nome + s("_FatMinimo"));
        auto* exc = new QPushButton(s(ctl.excluir));
        exc->setObjectName(s("btnExclui") + nome + s("_FatMinimo"));
        l->addWidget(t, 1);
        l->addWidget(add);
        l->addWidget(exc);
        grade->addWidget(caixa, 0, coluna++);
        lista(c).grade = t;
        ui::conecta(add, &QPushButton::clicked, this, [this, c] { AdicionarClick(c); });
        ui::conecta(exc, &QPushButton::clicked, this, [this, c] { ExcluirClick(c); });
    }
}

void PainelCondicoesFatMinimo::abre(int idRegra)
{
    m_regra = idRegra;
    for (CondicaoFatMinimo c : kCondicoesFatMinimo) carrega(c);
}

void PainelCondicoesFatMinimo::carrega(CondicaoFatMinimo c)
{
    Lista& l = lista(c);
    l.itens = m_regra > 0 ? dados::itensCondicaoFatMinimo(core::database(), c, m_regra) : QList<ItemCondicaoFatMinimo>{};
    l.grade->setRowCount(int(l.itens.size()));
    for (int r = 0; r < l.itens.size(); ++r) {
        l.grade->setItem(r, 0, new QTableWidgetItem(l.itens[r].valor));
        l.grade->setItem(r, 1, new QTableWidgetItem(l.itens[r].descricao));
    }
    l.grade->setCurrentCell(l.itens.isEmpty() ? -1 : 0, 0);
}

void PainelCondicoesFatMinimo::AdicionarClick(CondicaoFatMinimo c)
{
    if (m_regraEmEdicao()) {
        ui::warning(mensagensfatminimo::graveRegraCondicao(c));
        return;
    }
    if (m_regra <= 0) return;
    ui_common::PedidoSeletor pedido;
    pedido.operacao = s(controlesCondicao(c).operacao);
    pedido.multiplo = true;
    const std::optional<QString> resposta = ui_common::escolheCodigos(pedido);
    if (!resposta || resposta->trimmed().isEmpty()) return;
    const InclusaoCondicao r = incluiValoresCondicao(core::database(), c, m_regra, *resposta);
    for (const QString& aviso : r.avisos) ui::information(aviso);
    if (r.incluidos > 0) carrega(c);
}

void PainelCondicoesFatMinimo::ExcluirClick(CondicaoFatMinimo c)
{
    Lista& l = lista(c);
    const int r = l.grade->currentRow();
    if (r < 0 || r >= l.itens.size() || l.itens[r].id <= 0) return;
    if (!ui::confirm(mensagensfatminimo::confirmaExclusao())) return;
    dados::apagaItemCondicaoFatMinimo(core::database(), c, l.itens[r].id);
    carrega(c);
}

} // namespace lavrix::contracts
