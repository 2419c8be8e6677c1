#include "folders/objects/gradeobjetos.h"

#include "folders/objects/consultaobjetos.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

namespace lavrix::folders {

using ::lavrix::text::s;

namespace {

// The amounts summed in the footer and in the group rows; the provision
// only in the group rows.
const char* const kSomadosGrade[] = {"ValorObj",          "ValorPObj", "ValorCond_O",     "ValorFinal_O",
                                     "ValorObjCorrigido", "Diferenca", "ValorSetencaObj", "ValorAcordaoObj"};
const char* const kMascaraSomaGrade = "##,#####0.00";

} // namespace

ui_common::Grid* CriaGradeObjetos(db::RecordSet* obj, QWidget* pai)
{
    auto* grade = new ui_common::Grid(pai);
    grade->setObjectName(s("Cx_Grid_ObjetosDBTableView"));
    grade->setMultiSelect(true);
    // The columns shown by default, then those the user may bring in: the
    // value details of each kind and the formula results.
    QList<ui_common::ColunaGrid> colunas{{s("Id_ObjetoMov"), s("ID"), 50},
                                         {s("Objeto_Ext"), s("Objetos"), 180},
                                         {s("CDA"), s("CDA"), 90},
                                         {s("Tribunal_Ext"), s("Tribunal"), 140},
                                         {s("ValorObj"), s("Valor"), 100},
                                         {s("ValorObjCorrigido"), s("Valor Corrigido"), 100},
                                         {s("Diferenca"), s("Diferença (Vl.Cor.- Vl.)"), 110},
                                         {s("ValorPObj"), s("Valor Prov."), 100},
                                         {s("Decisao_Ext"), s("Decisão Descrição"), 140},
                                         {s("ValorCond_O"), s("Valor Arb."), 100},
                                         {s("ValorFinal_O"), s("Valor Final"), 100},
                                         {s("DescricaoObj_Str"), s("Descricao"), 200},
                                         {s("parte_objeto"), s("Parte"), 90},
                                         {s("DescricaoObj_Str"), s("Descrição Obj"), 200},
                                         {s("Causa_Pedir_Ext"), s("Descrição Causa Pedir"), 160},
                                         {s("Causa_Real_Ext"), s("Descrição Causa Real"), 160},
                                         {s("ValorSetencaObj"), s("Valor Sentença"), 100},
                                         {s("ValorAcordaoObj"), s("Valor Acórdão"), 100},
                                         {s("ValorProvisao"), s("Valor Provisão"), 100}};
    const int mostradas = colunas.size();
    for (const ColunaValorGrade& c : ColunasValorGrade()) colunas << ui_common::ColunaGrid{c.campo, c.legenda, 110};
    ui_common::bindGrid(grade, obj, colunas);
    const QStringList ocultas{s("CDA"),         s("Diferenca"),       s("ValorCond_O"),     s("ValorFinal_O"),
                              s("parte_objeto"), s("ValorSetencaObj"), s("ValorAcordaoObj"), s("ValorProvisao")};
    for (int c = 0; c < grade->columnCount(); ++c) {
        const QString campo = grade->column(c).field;
        grade->updateColumn(c, [&](ui_common::GridColumn& col) {
            // "Descricao" and "Descrição Obj" show the same field.
            if (col.caption == QLatin1String("Descricao")) col.name += s("_1");
            col.visible = c < mostradas && !ocultas.contains(campo) && col.caption != QLatin1String("Descricao") &&
                          col.caption != s("Descrição Obj");
            for (const char* somado : kSomadosGrade)
                if (campo == QLatin1String(somado)) col.footerSum = true;
            if (col.footerSum || campo == QLatin1String("ValorProvisao")) {
                col.groupSum = true;
                col.mask = s(kMascaraSomaGrade);
                col.alignment = s("D");
            }
        });
    }
    grade->setFooterVisible(true);
    grade->setGroupFootersAlways(true);
    grade->rememberDesign();
    grade->setStateProvider([obj] { return obj->state(); });
    return grade;
}

} // namespace lavrix::folders
