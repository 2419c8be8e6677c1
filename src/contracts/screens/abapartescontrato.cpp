/*
 * Shows and edits the two parties of a contract on two pages built by the same loop, where index 0
 * is part 1 and index 1 is part 2. The qualifications travel with the contract record through
 * mostraContrato and completaContrato. The lists of persons depend on m_contrato, set by abre and
 * cleared by fecha, and each addition or removal goes straight to the database before that part is
 * listed again.
 */
#include "contracts/screens/abapartescontrato.h"

#include "contracts/data/contrato.h"
#include "contracts/data/partescontrato.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

AbaPartesContrato::AbaPartesContrato(TForm_Contratos& tela) : m_tela(tela)
{
    auto* paginas = nomeado(new QTabWidget, "PageControlPartes");
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        auto* pagina = new QWidget;
        pagina->setObjectName(s("TabParte") + n);
        cbQualificacao[i] = new QComboBox;
        cbQualificacao[i]->setObjectName(s("cbContratoParte") + n);
        lvParte[i] = new QTreeWidget;
        lvParte[i]->setObjectName(s("lvParte") + n);
        lvParte[i]->setHeaderLabels({s("Código"), i == 0 ? s("Cliente") : s("Fornecedor")});
        lvParte[i]->setRootIsDecorated(false);
        auto* add = new QToolButton;
        add->setObjectName(s("SB_Add_Parte_") + n);
        add->setText(s("+"));
        add->setToolTip(s("Adicionar parte ") + n);
        auto* exc = new QToolButton;
        exc->setObjectName(s("SB_Excluir_Parte_") + n);
        exc->setText(s("-"));
        exc->setToolTip(s("Retirar parte ") + n);
        auto* form = new QFormLayout;
        form->addRow(s("Qualificação"), cbQualificacao[i]);
        auto* botoes = new QVBoxLayout;
        botoes->addWidget(add);
        botoes->addWidget(exc);
        botoes->addStretch();
        auto* lista = new QHBoxLayout;
        lista->addWidget(lvParte[i], 1);
        lista->addLayout(botoes);
        auto* l = new QVBoxLayout(pagina);
        l->addLayout(form);
        l->addLayout(lista, 1);
        paginas->addTab(pagina, s("Qualificação Parte ") + n);
        // The slots run long after the loop has ended, so each lambda keeps its own copy of the
        // part number, 1 or 2, rather than the loop index.
        const int parte = i + 1;
        ui::conecta(add, &QToolButton::clicked, this, [this, parte] { SB_Add_ParteClick(parte); });
        ui::conecta(exc, &QToolButton::clicked, this, [this, parte] { SB_Excluir_ParteClick(parte); });
        // The signal activated comes from a choice by the user, not from setCurrentIndex. Such a
        // choice asks the screen to put the contract into edit, since the qualification is saved
        // with it.
        connect(cbQualificacao[i], &QComboBox::activated, this, [this] {
            if (!m_mostrando) m_tela.pedeEdicao();
        });
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(paginas);
    carregaTipos();
}

QString AbaPartesContrato::titulo() const { return s("Partes"); }

void AbaPartesContrato::carregaTipos()
{
    const auto tipos = dados::tiposParteContrato(core::database());
    for (QComboBox* c : cbQualificacao) {
        c->clear();
        // The empty entry carries 0, so a contract whose qualification is 0 finds it through
        // findData and reads back as 0.
        c->addItem(QString(), 0);
        for (const auto& [id, descricao] : tipos) c->addItem(descricao, id);
    }
}

void AbaPartesContrato::mostraContrato(const Contrato& c)
{
    m_mostrando = true;
    const int valores[2] = {c.contratoParte1, c.contratoParte2};
    for (int i = 0; i < 2; ++i) {
        int at = cbQualificacao[i]->findData(valores[i]);
        if (at < 0) {
            carregaTipos();
            at = cbQualificacao[i]->findData(valores[i]);
        }
        // An id that is in no entry gives -1 from findData; the maximum turns that into 0, the
        // empty entry.
        cbQualificacao[i]->setCurrentIndex(std::max(at, 0));
    }
    m_mostrando = false;
}

void AbaPartesContrato::completaContrato(Contrato& c) const
{
    // Reads the id held in the entry's data, not its caption. The empty entry yields 0.
    c.contratoParte1 = cbQualificacao[0]->currentData().toInt();
    c.contratoParte2 = cbQualificacao[1]->currentData().toInt();
}

void AbaPartesContrato::abre(const QString& numero)
{
    m_contrato = numero;
    ListarParte(numero, 0);
}

void AbaPartesContrato::fecha()
{
    m_contrato.clear();
    // Goes through the same path as opening, so both lists are cleared before anything is read for
    // the contract "-1".
    ListarParte(s("-1"), 0);
}

void AbaPartesContrato::ListarParte(const QString& contrato, int qual)
{
    for (int parte = 1; parte <= 2; ++parte) {
        if (qual != 0 && qual != parte) continue;
        QTreeWidget* lv = lvParte[parte - 1];
        lv->clear();
        for (const ParteContrato& p : dados::partesContrato(core::database(), contrato, parte)) {
            auto* item = new QTreeWidgetItem(lv, {p.codigo, p.nome});
            // SB_Excluir_ParteClick reads this key back to know which record to remove; the two
            // visible columns hold only the code and the name.
            item->setData(0, Qt::UserRole, p.id);
        }
    }
}

void AbaPartesContrato::SB_Add_ParteClick(int parte)
{
    // m_contrato is empty while no contract is open, and a person could not be tied to any
    // contract then.
    if (m_contrato.isEmpty()) return;
    ui_common::PedidoSeletor pedido;
    pedido.operacao = parte == 1 ? s("Iniciacli") : s("Iniciafor");
    const auto codigo = ui_common::escolheCodigos(pedido);
    // No value at all ends the action silently, while a value that is blank after trimming is
    // answered with the warning below.
    if (!codigo) return;
    if (codigo->trimmed().isEmpty()) {
        ui::warning(parte == 1 ? s("Cliente inválido !") : s("Fornecedor inválido !"));
        return;
    }
    dados::adicionaParteContrato(core::database(), m_contrato, codigo->trimmed(), parte);
    // Only the list that changed is read again; the other part keeps its items and its current
    // row.
    ListarParte(m_contrato, parte);
}

void AbaPartesContrato::SB_Excluir_ParteClick(int parte)
{
    // With no current item, as in an empty list, the click does nothing and asks nothing.
    QTreeWidgetItem* item = lvParte[parte - 1]->currentItem();
    if (!item) return;
    if (!ui::confirm(s("Deseja excluir a parte ") + item->text(1) + s(" ?"), s("Excluir"))) return;
    // The row's key travels in the item's data, never in its caption.
    dados::retiraParteContrato(core::database(), item->data(0, Qt::UserRole).toInt());
    ListarParte(m_contrato, parte);
}

} // namespace lavrix::contracts
