#include "registries/screens/pesquisacadastro.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace lavrix::registries {

DatasCadastro criaDatasCadastro(QWidget* pai, const QString& entreDatas)
{
    DatasCadastro d;
    d.grupo = new QGroupBox(QStringLiteral("Datas de Cadastro"), pai);
    d.grupo->setObjectName(QStringLiteral("gbDatas"));
    d.linha = new QHBoxLayout(d.grupo);
    d.usarDatas = new QCheckBox(QStringLiteral("Usar Datas"), d.grupo);
    d.usarDatas->setObjectName(QStringLiteral("chkUsarDatas"));
    d.de = new QDateEdit(QDate::currentDate(), d.grupo);
    d.de->setObjectName(QStringLiteral("dtCadastroDe"));
    d.ate = new QDateEdit(QDate::currentDate(), d.grupo);
    d.ate->setObjectName(QStringLiteral("dtCadastroAte"));
    for (QDateEdit* e : {d.de, d.ate}) e->setCalendarPopup(true);
    d.linha->addWidget(d.usarDatas);
    d.linha->addWidget(d.de);
    d.linha->addWidget(new QLabel(entreDatas, d.grupo));
    d.linha->addWidget(d.ate);
    return d;
}

ListarPor criaListarPor(QWidget* pai)
{
    ListarPor l;
    l.grupo = new QGroupBox(QStringLiteral("Listar por:"), pai);
    l.grupo->setObjectName(QStringLiteral("rgListarPor"));
    auto* lr = new QHBoxLayout(l.grupo);
    l.codigo = new QRadioButton(QStringLiteral("Código"), l.grupo);
    l.codigo->setObjectName(QStringLiteral("rbListarCodigo"));
    l.nome = new QRadioButton(QStringLiteral("Nome"), l.grupo);
    l.nome->setObjectName(QStringLiteral("rbListarNome"));
    l.razao = new QRadioButton(QStringLiteral("Razão Social"), l.grupo);
    l.razao->setObjectName(QStringLiteral("rbListarRazao"));
    l.nome->setChecked(true);
    for (QRadioButton* r : {l.codigo, l.nome, l.razao}) lr->addWidget(r);
    return l;
}

QString ordemListarPor(const QRadioButton* codigo, const QRadioButton* razao)
{
    return codigo->isChecked() ? QStringLiteral("Código") : razao->isChecked() ? QStringLiteral("Razão Social") : QStringLiteral("Nome");
}

} // namespace lavrix::registries
