#include "expenses/screens/painelpesquisadebite.h"

#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

PainelPesquisaDebite::PainelPesquisaDebite(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsPesquisa"));
    auto* f = new QFormLayout(this);
    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName(s("edtNumero"));
    f->addRow(s("Número"), edtNumero);
    cbStatus = new QComboBox(this);
    cbStatus->setObjectName(s("cbStatus"));
    f->addRow(s("Status"), cbStatus);
    edtAdvogado = new QLineEdit(this);
    edtAdvogado->setObjectName(s("edtAdvogadoPesquisa"));
    f->addRow(s("Advogado"), edtAdvogado);
    auto* periodo = new QHBoxLayout;
    chkUsarDatas = new QCheckBox(s("Usar Datas"), this);
    chkUsarDatas->setObjectName(s("chkUsarDatas"));
    dtInicial = new QDateEdit(this);
    dtInicial->setObjectName(s("dtInicial"));
    dtInicial->setDisplayFormat(s("dd/MM/yyyy"));
    dtInicial->setCalendarPopup(true);
    dtFinal = new QDateEdit(this);
    dtFinal->setObjectName(s("dtFinal"));
    dtFinal->setDisplayFormat(s("dd/MM/yyyy"));
    dtFinal->setCalendarPopup(true);
    periodo->addWidget(chkUsarDatas);
    periodo->addWidget(dtInicial);
    periodo->addWidget(dtFinal);
    periodo->addStretch();
    f->addRow(s("Período"), periodo);
    BtProcura = new QPushButton(s("&Procurar"), this);
    BtProcura->setObjectName(s("BtProcura"));
    BtProcura->setAutoDefault(false);
    f->addRow(QString(), BtProcura);
    preencheStatus({});
}

void PainelPesquisaDebite::preencheStatus(const QList<QPair<int, QString>>& visiveis)
{
    cbStatus->clear();
    for (const auto& v : visiveis) cbStatus->addItem(v.second, v.first);
    cbStatus->addItem(s("Todos"), -1);
}

void PainelPesquisaDebite::definePeriodo(const QDate& de, const QDate& ate)
{
    chkUsarDatas->setChecked(true);
    dtInicial->setDate(de);
    dtFinal->setDate(ate);
}

FiltroRegistroDebites PainelPesquisaDebite::filtro() const
{
    FiltroRegistroDebites f;
    f.numero = edtNumero->text().trimmed();
    f.status = cbStatus->currentIndex() >= 0 ? cbStatus->currentData().toInt() : -1;
    f.advogado = edtAdvogado->text().trimmed();
    f.usarDatas = chkUsarDatas->isChecked();
    f.de = dtInicial->date();
    f.ate = dtFinal->date();
    return f;
}

} // namespace lavrix::expenses
