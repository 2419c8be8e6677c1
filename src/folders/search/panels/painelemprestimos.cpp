/*
 * Builds the loan criteria form and copies its four inputs into the shared CriteriosPesquisa when
 * preenche is called, without checking, parsing or querying anything on the way.
 */
#include "folders/search/panels/painelemprestimos.h"

#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::folders {

PainelEmprestimos::PainelEmprestimos(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsEmprestimos"));
    fp::Formulario f(p);
    // The query returns the name in both columns and no separate key, so a person is identified
    // here by name, unlike cbxMovAdvogado in the movements panel, whose query starts with Codigo.
    cbxPessoa = fp::lista(p, "cbxPessoa", QStringLiteral("SELECT Nome, Nome FROM Rirod_Advogado ORDER BY Nome"));
    auto* limpa = fp::botao(p, "btnLimpaPessoa", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpa, &QToolButton::clicked, this, [this] { cbxPessoa->limpa(); });
    f.linha(QStringLiteral("Pessoa:"), cbxPessoa, {limpa});
    edtRetirada = fp::caixaData(p, "edtRetirada");
    f.linha(QStringLiteral("Data de Retirada:"), edtRetirada);
    edtDevolucao = fp::caixaData(p, "edtDevolucao");
    f.linha(QStringLiteral("Data de Devolução:"), edtDevolucao);
    chkSomenteEmprestadas = fp::caixaMarca(p, QStringLiteral("Somente pastas emprestadas"), "chkSomenteEmprestadas");
    f.sozinho(chkSomenteEmprestadas);
    f.fim();
}

void PainelEmprestimos::preenche(CriteriosPesquisa& c) const
{
    // Dates travel as the text of their boxes, so whoever reads the criteria has to parse them and
    // cope with blank ones.
    c.pessoaEmprestimo = cbxPessoa->codigo();
    c.dataRetirada = edtRetirada->text();
    c.dataDevolucao = edtDevolucao->text();
    c.somenteEmprestadas = chkSomenteEmprestadas->isChecked();
}

} // namespace lavrix::folders
