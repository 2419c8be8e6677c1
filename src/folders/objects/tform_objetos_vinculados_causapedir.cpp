#include "folders/objects/tform_objetos_vinculados_causapedir.h"

#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

TForm_Objetos_Vinculados_CausaPedir::TForm_Objetos_Vinculados_CausaPedir(db::Database db, const QVariant& idCausaPedir,
                                                                         QStringList& selecao, QWidget* parent)
    : QDialog(parent), m_selecao(selecao)
{
    setObjectName(s("Form_Objetos_Vinculados_CausaPedir"));
    setWindowTitle(s("Objetos vinculados à Causa de Pedir"));
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(s("chkObjetos"));
    layout->addWidget(m_lista);
    auto* linha = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(s(texto), this);
        b->setObjectName(s(nome));
        linha->addWidget(b);
        return b;
    };
    auto* marcar = botao("btnMarcarTodos", "Marcar Todos");
    auto* desmarcar = botao("btnDesmarcarTodos", "Desmarcar Todos");
    auto* inverter = botao("btnInverter", "Inverter seleção");
    linha->addStretch();
    auto* ok = botao("btnOk", "&OK");
    ok->setToolTip(s("Grava e Sai"));
    auto* cancela = botao("btnCancela", "&Cancela");
    layout->addLayout(linha);

    db::Query q = db.select(s("SELECT O.Codigo, O.Descricao FROM Rirod_Objetos O "
                              "JOIN Rirod_CausaPedir_Objeto_Assoc A ON A.Cod_Objeto = O.Codigo "
                              "WHERE O.Codigo NOT LIKE '%.' AND A.Id_Causa_Pedir = :c ORDER BY O.Descricao"),
                            {{s("c"), idCausaPedir.toLongLong()}});
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        if (m_codigos.contains(codigo)) continue;
        m_codigos << codigo;
        auto* item = new QListWidgetItem(codigo + s(" - ") + q.value(1).toString(), m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }

    ui::conecta(marcar, &QPushButton::clicked, this, [this] { btnMarcarTodosClick(); });
    ui::conecta(desmarcar, &QPushButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    ui::conecta(inverter, &QPushButton::clicked, this, [this] { btnInverterClick(); });
    ui::conecta(ok, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
}

void TForm_Objetos_Vinculados_CausaPedir::marca(int modo)
{
    for (int i = 0; i < m_lista->count(); ++i) {
        QListWidgetItem* item = m_lista->item(i);
        const bool marcado = modo == 2 ? item->checkState() != Qt::Checked : modo == 1;
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

void TForm_Objetos_Vinculados_CausaPedir::btnMarcarTodosClick() { marca(1); }
void TForm_Objetos_Vinculados_CausaPedir::btnDesmarcarTodosClick() { marca(0); }
void TForm_Objetos_Vinculados_CausaPedir::btnInverterClick() { marca(2); }

void TForm_Objetos_Vinculados_CausaPedir::btnOkClick()
{
    m_selecao.clear();
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked) m_selecao << m_codigos.at(i);
    accept();
}

} // namespace lavrix::folders
