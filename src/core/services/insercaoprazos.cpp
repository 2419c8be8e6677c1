#include "core/services/insercaoprazos.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

namespace {
QVariant textoOuNulo(const QString& v)
{
    return v.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v);
}
} // namespace

int insereNovoPrazo(db::Database& db, const NovoPrazo& p)
{
    if (auto* agenda = service<InsercaoPrazos>()) return agenda->InserePrazo(db, p);
    return db
        .scalar(QStringLiteral("INSERT INTO Rirod_Agenda_table (Pasta, id_pasta, Mov, Advogado, Advogado_or, Data, Data_Prazo, "
                               "CodMov, Status, Aviso_dias, Unidade, Ag_StatusExecucao, Obs) VALUES (:p, :id, :mov, :a, :aor, "
                               ":d, :dp, :cm, 0, :av, :un, 'Criado', :obs) RETURNING Ident"),
                {{QStringLiteral("p"), p.pasta},
                 {QStringLiteral("id"), p.idPasta},
                 {QStringLiteral("mov"), p.mov},
                 {QStringLiteral("a"), textoOuNulo(p.advogado)},
                 {QStringLiteral("aor"), textoOuNulo(p.advogadoOr)},
                 {QStringLiteral("d"), p.data},
                 {QStringLiteral("dp"), p.dataPrazo},
                 {QStringLiteral("cm"), p.codMov},
                 {QStringLiteral("av"), p.avisoDias},
                 {QStringLiteral("un"), textoOuNulo(p.unidade)},
                 {QStringLiteral("obs"), textoOuNulo(p.obs)}})
        .toInt();
}

} // namespace lavrix::core
