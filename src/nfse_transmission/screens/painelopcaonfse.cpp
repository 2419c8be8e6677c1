/*
 * Builds the wizard's first page and reports the operation and environment chosen there. The
 * operation buttons sit in separate boxes but share one QButtonGroup whose ids are the
 * OperacaoNFSe values, so operacao only casts the checked id. A click goes to operacaoEscolhida,
 * which shows or hides the print check boxes and then lets RadioSelecionado redo the bold. The
 * constructor sets the starting state by hand, because the handlers react to clicks only.
 */
#include "nfse_transmission/screens/painelopcaonfse.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

// One box of operations: nome is its object name and the prefix of its buttons' names, legenda its
// title. The pointers refer to string literals, so nothing here has to be freed.
struct GrupoOperacoesNFSe {
    const char* nome;
    const char* legenda;
    QList<std::pair<OperacaoNFSe, const char*>> itens;
};

// Works on a copy of the font and sets it back, which keeps family and size and changes only the
// weight.
void negritoOpcao(QWidget* w, bool negrito)
{
    QFont f = w->font();
    f.setBold(negrito);
    w->setFont(f);
}

} // namespace

PainelOpcaoNFSe::PainelOpcaoNFSe(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Tbs_Inicio"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(s("Bem vindo ao Assistente de Nota Fiscal Eletrônica. 2.0"), this);
    negritoOpcao(titulo, true);
    raiz->addWidget(titulo);
    auto* linha = new QLabel(s("Através desse assistente, será possível a geração do RPS (Recibo Provisório de Serviços) em "
                               "lote e realizar consultas, cancelamento e impressão de NFSe"),
                             this);
    linha->setWordWrap(true);
    raiz->addWidget(linha);

    auto* ambiente = new QGroupBox(s("Ambiente NFSe : "), this);
    ambiente->setObjectName(s("Rdg_Ambiente"));
    ambiente->setStyleSheet(s("QGroupBox, QRadioButton { color: red; }"));
    auto* la = new QHBoxLayout(ambiente);
    m_ambiente = new QButtonGroup(this);
    m_homologacao = new QRadioButton(s("Homologação"), ambiente);
    m_homologacao->setObjectName(s("Rdg_Ambiente_0"));
    m_producao = new QRadioButton(s("Produção"), ambiente);
    m_producao->setObjectName(s("Rdg_Ambiente_1"));
    // The ids only tell the two buttons apart inside the group; homologacao reads the button
    // itself.
    m_ambiente->addButton(m_homologacao, 0);
    m_ambiente->addButton(m_producao, 1);
    la->addWidget(m_homologacao);
    la->addWidget(m_producao);
    m_producao->setChecked(true);
    // Production is checked before the click handler exists, so its bold is set here.
    negritoOpcao(m_producao, true);
    raiz->addWidget(ambiente);

    auto* tipo = new QGroupBox(s(" Selecione o tipo de serviço desejado "), this);
    auto* lt = new QHBoxLayout(tipo);
    // Qt makes radio buttons exclusive only among those with the same parent. This group spans all
    // the boxes, so choosing "Cancelar" unchecks an item in another box.
    m_operacoes = new QButtonGroup(this);
    const QList<GrupoOperacoesNFSe> grupos = {
        {"Rdg_EnvioNFSe", "Envio de NFSe :", {{OperacaoNFSe::Envio, "Envio de NFSe"}}},
        {"Rdg_Consulta",
         "Consultar de NFSe :",
         {{OperacaoNFSe::ConsultaLote, "Consulta de Lote "},
          {OperacaoNFSe::LotesPendentes, "Consulta Lotes Pendentes"},
          {OperacaoNFSe::ConsultaRps, "Consulta de NFSe por RPS"}}},
        {"Rdg_Cancelar", "Cancelamento de NFSe :", {{OperacaoNFSe::Cancelar, "Cancelar"}}},
        {"Rdg_Impressao",
         "Impressão \\ Exportar XML :",
         {{OperacaoNFSe::Imprimir, "Imprimir NFSe"},
          {OperacaoNFSe::Exportar, "Exportar XML NFSe"},
          {OperacaoNFSe::Visualizar, "Visualizar NFSe"}}},
    };
    for (const GrupoOperacoesNFSe& g : grupos) {
        auto* box = new QGroupBox(s(g.legenda), tipo);
        box->setObjectName(QString::fromLatin1(g.nome));
        auto* lb = new QVBoxLayout(box);
        int i = 0;
        for (const auto& [op, legenda] : g.itens) {
            auto* r = new QRadioButton(s(legenda), box);
            // The counter restarts in each box: the second item of Rdg_Consulta is named
            // Rdg_Consulta_1.
            r->setObjectName(QString::fromLatin1(g.nome) + QLatin1Char('_') + QString::number(i++));
            // The enum value serves as the id, so the values must be distinct and none may be -1,
            // which Qt replaces with an id of its own.
            m_operacoes->addButton(r, int(op));
            m_itens << r;
            lb->addWidget(r);
        }
        lb->addStretch();
        lt->addWidget(box);
    }
    // Selects the first item of the first group, "Envio de NFSe". Putting another group in front
    // changes the default operation.
    m_itens.front()->setChecked(true);
    raiz->addWidget(tipo);

    auto* baixo = new QHBoxLayout;
    Chq_NFSe_Canceladas = new QCheckBox(s("NFSe canceladas"), this);
    Chq_NFSe_Canceladas->setObjectName(s("Chq_NFSe_Canceladas"));
    Chq_NFSe_Canceladas->setChecked(true);
    Chq_NFSe_Aprovadas = new QCheckBox(s("NFSe Aprovadas"), this);
    Chq_NFSe_Aprovadas->setObjectName(s("Chq_NFSe_Aprovadas"));
    Chq_NFSe_Aprovadas->setChecked(true);
    Chq_NFSe_Email = new QCheckBox(s("Enviar NFSe por Email"), this);
    Chq_NFSe_Email->setObjectName(s("Chq_NFSe_Email"));
    for (QCheckBox* c : {Chq_NFSe_Canceladas, Chq_NFSe_Aprovadas, Chq_NFSe_Email}) {
        // Hidden to match the starting operation. Hiding does not clear a box, so the first two
        // still report checked while out of sight.
        c->setVisible(false);
        baixo->addWidget(c);
    }
    baixo->addStretch();
    auto* lote = new QGroupBox(s(" Quantidade NFSe por lote"), this);
    auto* ll = new QHBoxLayout(lote);
    Edt_Qtd_NFSe_Lote = new QLineEdit(lote);
    Edt_Qtd_NFSe_Lote->setObjectName(s("Edt_Qtd_NFSe_Lote"));
    Edt_Qtd_NFSe_Lote->setProperty("tag", 549);
    Edt_Qtd_NFSe_Lote->setMaximumWidth(80);
    ll->addWidget(Edt_Qtd_NFSe_Lote);
    baixo->addWidget(lote);
    raiz->addLayout(baixo);
    raiz->addStretch();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Cancelar = new QPushButton(s("Sair"), this);
    Btn_Cancelar->setObjectName(s("Btn_Cancelar"));
    Btn_Proximo = new QPushButton(s("Próximo passo"), this);
    Btn_Proximo->setObjectName(s("Btn_Proximo"));
    botoes->addWidget(Btn_Cancelar);
    botoes->addWidget(Btn_Proximo);
    raiz->addLayout(botoes);

    // Marks the default item in bold, since setChecked above raises no idClicked.
    RadioSelecionado();
    ui::conecta(m_operacoes, &QButtonGroup::idClicked, this, [this] { operacaoEscolhida(); });
    ui::conecta(m_ambiente, &QButtonGroup::idClicked, this, [this] {
        negritoOpcao(m_homologacao, m_homologacao->isChecked());
        negritoOpcao(m_producao, m_producao->isChecked());
    });
}

void PainelOpcaoNFSe::operacaoEscolhida()
{
    const OperacaoNFSe op = operacao();
    const bool impressao = op == OperacaoNFSe::Imprimir || op == OperacaoNFSe::Exportar || op == OperacaoNFSe::Visualizar;
    // Viewing counts as a print operation but has no filter by state. Imprimir therefore shows two
    // boxes, Exportar these two and the e-mail box, and Visualizar none.
    Chq_NFSe_Canceladas->setVisible(impressao && op != OperacaoNFSe::Visualizar);
    Chq_NFSe_Aprovadas->setVisible(impressao && op != OperacaoNFSe::Visualizar);
    Chq_NFSe_Email->setVisible(op == OperacaoNFSe::Exportar);
    RadioSelecionado();
}

void PainelOpcaoNFSe::RadioSelecionado()
{
    // Walks every item, because the one chosen before must lose its bold as well.
    for (QRadioButton* r : m_itens) negritoOpcao(r, r->isChecked());
}

// checkedId would be -1 with nothing checked; the default set in the constructor and the exclusive
// group keep one item checked.
OperacaoNFSe PainelOpcaoNFSe::operacao() const { return OperacaoNFSe(m_operacoes->checkedId()); }

QString PainelOpcaoNFSe::operacaoTexto() const
{
    // Returns the caption exactly as displayed, including the space at the end of "Consulta de
    // Lote ".
    return m_operacoes->checkedButton() ? m_operacoes->checkedButton()->text() : QString();
}

bool PainelOpcaoNFSe::homologacao() const { return m_homologacao->isChecked(); }

// There is no third case: whatever is not homologation yields the production caption.
QString PainelOpcaoNFSe::ambienteTexto() const { return homologacao() ? m_homologacao->text() : m_producao->text(); }

} // namespace lavrix::nfse_transmission
