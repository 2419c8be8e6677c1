#include "folders/objects/tform_objetos_vinculados_causapedir.h"

#include "platform/db/query.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QPushButton>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
} // namespace

TForm_Objetos_Vinculados_CausaPedir::TForm_Objetos_Vinculados_CausaPedir(db::Database db, const QVariant& idCausaPedir,
                                                                         QStringList& selecao, QWidget* parent)
    : DialogoMarcacao(s("chkObjetos"), "btnOk", s("&OK"), parent), m_selecao(selecao)
{
    setObjectName(s("Form_Objetos_Vinculados_CausaPedir"));
    setWindowTitle(s("Objetos vinculados à Causa de Pedir"));
    resize(520, 420);
    botaoConfirma()->setToolTip(s("Grava e Sai"));

    db::Query q = db.select(s("SELECT O.Codigo, O.Descricao FROM Rirod_Objetos O "
                              "JOIN Rirod_CausaPedir_Objeto_Assoc A ON A.Cod_Objeto = O.Codigo "
                              "WHERE O.Codigo NOT LIKE '%.' AND A.Id_Causa_Pedir = :c ORDER BY O.Descricao"),
                            {{s("c"), idCausaPedir.toLongLong()}});
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        if (m_codigos.contains(codigo)) continue;
        m_codigos << codigo;
        adicionaItem(codigo + s(" - ") + q.value(1).toString(), false);
    }
    ui_common::AplicaRegrasTela(this);
}

void TForm_Objetos_Vinculados_CausaPedir::btnOkClick()
{
    m_selecao.clear();
    for (int i : marcados()) m_selecao << m_codigos.at(i);
    accept();
}

} // namespace lavrix::folders
