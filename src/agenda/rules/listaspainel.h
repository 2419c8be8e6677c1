#pragma once
// What the record panel's lists offer: the lawyers of "Prazo Para" and the
// movement codes of "Tipo de serviço/Movimentação"; and the back office's
// permission rules for a service order.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "agenda/rules/tagendas_backoffice.h"

namespace lavrix::agenda {

// The beginnings of a hierarchical code that end with "." ("01.02.03"
// gives "01." and "01.02.").
QStringList CodigosGrupo(const QString& codigo);

struct AdvogadoLista {
    QString codigo, status, setor, unidade;
    bool visivelAgenda = true; // VisualizarAdvAgenda
};

struct FiltroPrazoPara {
    QString instalacao;
    bool ordemServico = false;   // Ag_EOS 1
    bool exibirSetorUnidade = false; // ExibirAdvSetorCustoUnidade
    bool listarSetor = false, listarUnidade = false;
    bool pastaEncontrada = false;  // the folder of "Pasta" was found
    QString setorPasta, unidadePasta;
    // The user's profile rule on lawyers; none allows every lawyer.
    std::function<bool(const QString& codigo)> regraPerfil;
};

// Whether "Prazo Para" offers the lawyer.
bool AdvogadoOferecidoPrazoPara(const AdvogadoLista& a, const FiltroPrazoPara& f);

struct CodMovLista {
    QString codigo, status, setor; // setor: CM_Setor
    bool somentePastas = false, aptoProtocolo = false;
};

// Whether the movement-code list offers the code; setorPasta is the
// cost sector of the entry's folder (empty without folder or sector).
bool CodMovOferecido(const CodMovLista& c, bool vinculoSetor, const QString& setorPasta);

// The record panel's movement-code list: the leaf codes ordered by
// description; with a sector, only those linked to it in Rirod_Mov_Setor or
// linked to no sector at all. `perfil` is the user's movement-code profile
// condition on the column mov.Codigo (empty: no restriction).
struct ConsultaCodMov {
    QString sql;
    db::Params params;
};
ConsultaCodMov ConsultaListaCodMov(const QString& setor, const db::SqlCondition& perfil);

// The cost sector of a folder (empty when the folder or its sector is missing).
QString SetorDaPasta(db::Database& db, const QString& pasta);

} // namespace lavrix::agenda
