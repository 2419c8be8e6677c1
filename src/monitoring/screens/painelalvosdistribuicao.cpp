#include "monitoring/screens/painelalvosdistribuicao.h"

#include "core/routines/contadores.h"
#include "core/session.h"
#include "monitoring/data/alvosdistribuicao.h"
#include "monitoring/rules/validacoesmonitoramento.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace lavrix::monitoring {

using ::lavrix::text::s;

PainelAlvosDistribuicao::PainelAlvosDistribuicao(std::function<bool()> autenticar, QWidget* parent)
    : QWidget(parent), m_autenticar(std::move(autenticar))
{
    setObjectName(s("Tb_Alvo_Distribuicao"));
    Edt_Distribuicao_Cliente = controles::edicao(this, "Edt_Distribuicao_Cliente", 20);
    auto* SB_Localiza_Cliente = new QToolButton(this);
    SB_Localiza_Cliente->setObjectName(s("SB_Localiza_Cliente"));
    SB_Localiza_Cliente->setText(s("..."));
    Le_Distribuicao_Alvo = controles::maiusculas(this, "Le_Distribuicao_Alvo", 200);
    QPushButton* gravar = controles::botao(this, "Btn_Inserir_Distribuicao_Alvo", "Gravar");
    QPushButton* excluir = controles::botao(this, "Btn_Excluir_Distribuicao_Alvo", "Excluir");
    Grid_Distribuicao_Alvo = controles::grade(this, "Grid_Distribuicao_Alvo",
                                              {s("ID"), s("Código Cliente"), s("Nome Cliente"), s("Alvo")});
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(s("Cliente"), this), 0, 0);
    l->addWidget(Edt_Distribuicao_Cliente, 0, 1);
    l->addWidget(SB_Localiza_Cliente, 0, 2);
    l->addWidget(new QLabel(s("Palavra Alvo"), this), 1, 0);
    l->addWidget(Le_Distribuicao_Alvo, 1, 1, 1, 2);
    l->addWidget(gravar, 1, 3);
    l->addWidget(Grid_Distribuicao_Alvo, 2, 0, 1, 4);
    l->addWidget(excluir, 3, 3);
    l->setColumnStretch(1, 1);
    ui::conecta(SB_Localiza_Cliente, &QToolButton::clicked, this, [this] { SB_Localiza_ClienteClick(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { Btn_Inserir_Distribuicao_AlvoClick(); });
    ui::conecta(excluir, &QPushButton::clicked, this, [this] { Btn_Excluir_Distribuicao_AlvoClick(); });
}

void PainelAlvosDistribuicao::ListarDistribuicaoAlvo()
{
    m_alvos = ListaAlvosDistribuicao(core::database());
    Grid_Distribuicao_Alvo->setRowCount(int(m_alvos.size()));
    for (int i = 0; i < m_alvos.size(); ++i) {
        const AlvoDistribuicao& a = m_alvos[i];
        controles::celula(Grid_Distribuicao_Alvo, i, 0, QString::number(a.id));
        controles::celula(Grid_Distribuicao_Alvo, i, 1, a.codigoCliente);
        controles::celula(Grid_Distribuicao_Alvo, i, 2, a.nomeCliente);
        controles::celula(Grid_Distribuicao_Alvo, i, 3, a.alvo);
    }
}

void PainelAlvosDistribuicao::SB_Localiza_ClienteClick()
{
    const QString atual = Edt_Distribuicao_Cliente->text().trimmed();
    const QString codigo = ui_common::escolheCodigo(s("Iniciacli"), atual);
    if (codigo.isEmpty() || codigo == atual) return;
    Edt_Distribuicao_Cliente->setText(codigo);
    Le_Distribuicao_Alvo->setText(core::BuscaDescricao(codigo, 0).toUpper());
}

void PainelAlvosDistribuicao::Btn_Inserir_Distribuicao_AlvoClick()
{
    if (!m_autenticar()) {
        ui::warning(s("Erro na autenticação servidor Tessar !"));
        return;
    }
    const QString cliente = Edt_Distribuicao_Cliente->text().trimmed();
    const QString alvo = Le_Distribuicao_Alvo->text().trimmed();
    const QString aviso = ValidaPalavraAlvo(core::database(), cliente, alvo, m_alvos);
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return;
    }
    if (!InsereAlvoDistribuicao(core::database(), cliente, alvo)) return;
    Edt_Distribuicao_Cliente->clear();
    Le_Distribuicao_Alvo->clear();
    ListarDistribuicaoAlvo();
}

void PainelAlvosDistribuicao::Btn_Excluir_Distribuicao_AlvoClick()
{
    const int linha = Grid_Distribuicao_Alvo->currentRow();
    if (linha < 0 || linha >= m_alvos.size()) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro selecionado ?"), s("** ATENÇÃO **"), ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    if (!RemoveAlvoDistribuicao(core::database(), m_alvos[linha].id)) return;
    m_alvos.removeAt(linha);
    Grid_Distribuicao_Alvo->removeRow(linha);
}

} // namespace lavrix::monitoring
