#include "registries/screens/painelcargosadvogado.h"

#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "registries/screens/botoeslistafilha.h"
#include "registries/screens/formularioadvogado.h"
#include "ui_common/grids/grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

using ::lavrix::text::s;
using namespace formulario;

PainelCargosAdvogado::PainelCargosAdvogado(db::RecordSet* cargo, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCargos"));
    auto* l = new QGridLayout(this);
    auto* data = edit(this, "edtDtSalario", 547);
    db::bindEdit(data, cargo, QStringLiteral("dt_salario"));
    rotulo(l, this, QStringLiteral("Data"), data, 0, 0);
    auto* nome = edit(this, "edtCargo");
    db::bindEdit(nome, cargo, QStringLiteral("cargo"));
    rotulo(l, this, QStringLiteral("Cargo"), nome, 1, 0);
    auto* salario = edit(this, "edtSalarioCargo", 545);
    db::bindEdit(salario, cargo, QStringLiteral("salario"));
    rotulo(l, this, s("Salário"), salario, 2, 0);
    botoes = new BotoesListaFilha(QStringLiteral("Cargo"), this);
    l->addWidget(botoes, 3, 0, 1, 3);
    l->addWidget(GradeListaFilha(this, "gridCargos", cargo,
                                 {QStringLiteral("dt_salario"), QStringLiteral("cargo"), QStringLiteral("salario")},
                                 {QStringLiteral("Data"), QStringLiteral("Cargo"), s("Salário")}),
                 4, 0, 1, 3);
}

} // namespace lavrix::registries
