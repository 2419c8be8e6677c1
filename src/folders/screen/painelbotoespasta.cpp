#include "folders/screen/painelbotoespasta.h"

#include "platform/text/texthelpers.h"
#include "ui_common/layoutfluxo.h"

#include <QCheckBox>
#include <QPushButton>

namespace lavrix::folders {

PainelBotoesPasta::PainelBotoesPasta(QWidget* parent) : QWidget(parent)
{
    using ::lavrix::text::s;
    setObjectName(s("pnlBotoes"));
    auto* h = new ui_common::LayoutFluxo(this);
    h->setContentsMargins(0, 2, 0, 2);
    const auto botao = [&](QPushButton*& b, const char* nome, const char* legenda, const char* dica) {
        b = new QPushButton(s(legenda), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(s(dica));
        h->addWidget(b);
    };
    botao(BtOk, "BtOk", "&OK", "Grava e Sai");
    botao(btnGravar, "btnGravar", "&Gravar Pasta", "Grava Alterações");
    botao(bbtCancelar, "bbtCancelar", "&Cancelar Pasta", "Cancela Alterações");
    botao(BtInsere, "BtInsere", "&Inserir Pasta", "Novo registro");
    botao(btnApagar, "btnApagar", "&Apagar Pasta", "Apaga Registro");
    botao(btnGedPasta, "btnGedPasta", "GED da Pasta", "Documentos da pasta");
    botao(btnNovoPrazo, "btnNovoPrazo", "Novo Prazo", "Novo prazo para a pasta");
    botao(btnNovaFicha, "btnNovaFicha", "Nova Ficha Tempo", "Nova ficha tempo para a pasta");
    botao(btnNovoDebite, "btnNovoDebite", "Novo Debite  ", "Novo debite para a pasta");
    botao(btnProvidencia, "btnProvidencia", "Providência", "Providência (ordem de serviço) para a pasta");
    botao(btnAssociarGed, "btnAssociarGed", "Associar Ged's", "Vincula os documentos da pasta às movimentações");
    botao(btnCopiarPasta, "btnCopiarPasta", "Copiar Nova Pasta ", "Copia a pasta para uma nova pasta");
    botao(btnImpressaoWord, "btnImpressaoWord", "Impressão Word", "Impressão de documentos Word da outra parte");
    botao(btnWorkFlow, "btnWorkFlow", "WorkFlow", "Ações do workflow da pasta");
    botao(btnNaoCliente, "btnNaoCliente", "Não-Cliente", "Litisconsórcio - NÃO-CLIENTES");
    botao(btnAtualiza, "btnAtualiza", "Atualizar Arq.", "Reabre as listas da tela");
    botao(btnConsultaContrato, "btnConsultaContrato", "Consulta con&trato", "Informações sobre o contrato da pasta");
    btnConsultaContrato->hide();
    chkAjustarPainel = new QCheckBox(s("Ajustar ao Painel"), this);
    chkAjustarPainel->setObjectName(s("chkAjustarPainel"));
    h->addWidget(chkAjustarPainel);
}

} // namespace lavrix::folders
