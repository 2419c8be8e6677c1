/*
 * Shows a movement code's labour-module switch and a checklist of labour fields. carrega() ticks
 * the list from the stored rows, a user's tick raises the unsaved flag and notes the current code,
 * and salva() hands over the whole list and lowers the flag. The owner asks alterado() and
 * codigoMarcado() before it reloads, so that unsaved marks are not lost. The switch is bound to
 * the record set of codes and goes with that record, not with the Gravar button here.
 */
#include "catalogues/screens/paineltrabalhistacodmov.h"

#include "catalogues/data/consultascodmov.h"
#include "core/serviceregistry.h"
#include "core/services/modulotrabalhista.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using ::lavrix::text::s;

PainelTrabalhistaCodMov::PainelTrabalhistaCodMov(db::RecordSet* codigos, QWidget* parent) : QWidget(parent), m_codigos(codigos)
{
    setObjectName(s("Tbs_Trabalhista"));
    auto* v = new QVBoxLayout(this);
    auto* exibe = new QCheckBox(s("Exibir Módulo Trabalhista"), this);
    exibe->setObjectName(s("chkExibiAbaTrabalhista"));
    db::bindCheckBox(exibe, codigos, s("exibi_aba_trabalhista"), 1, 0);
    v->addWidget(exibe);
    v->addWidget(new QLabel(s("Campos obrigatórios "), this));
    m_campos = new QListWidget(this);
    m_campos->setObjectName(s("chkListTrabalhista"));
    m_campos->setToolTip(s("Estes são os campos obrigatórios a serem preenchido no módulo trabalhista ( Em pastas )"));
    // What the labour module lets a code demand, once per screen.
    if (core::ModuloTrabalhista* modulo = core::service<core::ModuloTrabalhista>())
        for (const auto& [chave, legenda] : modulo->CamposExigiveis()) {
            auto* item = new QListWidgetItem(legenda, m_campos);
            // The key travels with the item, because the caption is for display; carrega() and
            // campos() identify a field by this key.
            item->setData(Qt::UserRole, chave);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Without an initial check state Qt draws no box, even though the item is checkable.
            item->setCheckState(Qt::Unchecked);
        }
    v->addWidget(m_campos, 1);
    auto* h = new QHBoxLayout;
    QPushButton* grava = ui_common::botao(this, "btnGravarTrabalhista", s("Gravar"));
    grava->setAutoDefault(false);
    h->addWidget(grava);
    h->addStretch();
    v->addLayout(h);
    // Connected after the list is filled, so that building the items does not count as a change by
    // the user.
    ui::conecta(m_campos, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        m_alterado = true;
        // Noted when the mark is made, so a later reload can tell whether it concerns the same
        // code or a different one.
        m_codigo = CodigoCodMovAtual(*m_codigos);
    });
    ui::conecta(grava, &QPushButton::clicked, this, [this] { gravaClick(); });
}

// Returns the unticked fields too, with their flag, so the save receives the full state of the
// list and not just the ticks.
QList<CampoTrabalhista> PainelTrabalhistaCodMov::campos() const
{
    QList<CampoTrabalhista> lista;
    for (int i = 0; i < m_campos->count(); ++i) {
        const QListWidgetItem* item = m_campos->item(i);
        lista.append({item->data(Qt::UserRole).toString(), item->text(), item->checkState() == Qt::Checked});
    }
    return lista;
}

void PainelTrabalhistaCodMov::carrega(const QString& codigo)
{
    // Setting check states emits itemChanged; without the blocker, loading a code would mark it as
    // altered.
    const QSignalBlocker bloqueio(m_campos);
    for (int i = 0; i < m_campos->count(); ++i) m_campos->item(i)->setCheckState(Qt::Unchecked);
    if (!codigo.isEmpty()) {
        db::Database base = core::database();
        for (const QString& campo : CamposTrabalhistasDoCodigo(base, codigo))
            for (int i = 0; i < m_campos->count(); ++i) {
                QListWidgetItem* item = m_campos->item(i);
                // Letter case is ignored between the stored name and the key. A stored field that
                // has no item in the list is passed over.
                if (item->data(Qt::UserRole).toString().compare(campo, Qt::CaseInsensitive) == 0) {
                    item->setCheckState(Qt::Checked);
                    break;
                }
            }
    }
    m_alterado = false;
    m_codigo = codigo;
}

void PainelTrabalhistaCodMov::salva(const QString& codigo)
{
    db::Database base = core::database();
    GravaCamposTrabalhistas(base, codigo, campos());
    // Lowered after the write has returned, so an exception leaves the marks counted as unsaved.
    m_alterado = false;
    m_codigo = codigo;
}

void PainelTrabalhistaCodMov::gravaClick()
{
    const QString codigo = CodigoCodMovAtual(*m_codigos);
    if (codigo.trimmed().isEmpty()) return;
    // A final dot marks a group: "1.02." is refused, "1.02.003" goes on to the question.
    if (codigo.trimmed().endsWith(QLatin1Char('.'))) {
        ui::warning(s("Não é possível salvar as regras quando o registro é um grupo !"));
        return;
    }
    if (!ui::confirm(s("Deseja realmente salvar as configurações ?"), s("Configuração"))) return;
    salva(codigo);
}

} // namespace lavrix::catalogues
