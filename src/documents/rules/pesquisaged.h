#pragma once
// The document screen's statements: the owner condition of owner mode, the
// search with every field in its order, the tag and owner-data conditions,
// the client-profile rule and the owner-kind list of search mode. Every
// value is bound; the lists of ids are sub-selects.
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::documents {

// The owner of owner mode (IniciaExt): kind, code, link id, sub-id.
struct DonoGed {
    QString tabela;
    QString codigo;
    int idLigacao = 0;
    int idDono = 0;
};

// The documents shown under the owner, through their link rows: a link id
// alone; otherwise the kind (with a pair of backslashes, or none, both
// spellings), the code and a positive sub-id. Empty in search mode.
db::SqlCondition CondicaoDonoGed(const DonoGed& dono);

// One entry of the tag-condition list.
struct CondicaoMetaGed {
    bool grupo = false;   // "Adicionar Grupo" (every tag of the group) or one tag
    bool ou = false;      // type "OU" when added (else "E")
    bool contem = true;   // "Contém" or "Não Contém"
    QString categoria;    // the picked tag's group
    QString descricao;    // the picked tag (tag entries)
    int idMeta = 0;       // the picked tag's MDC_ID (tag entries)
};
// The entry's caption in the list.
QString LegendaCondicaoMetaGed(const CondicaoMetaGed& c);

// The owner-data fields ("Meta dados Sistema").
struct DadosDonoGed {
    QString cliente, conta, setor, descricao, processo, tipo, par1, pasta;
    bool vazio() const;
};

struct FiltroPesquisaGed {
    QString numero;        // "Número": the store name, exact
    QString nome;          // "Nome que contenha"
    QString descricao;     // "Descrição que contenha"
    bool usarDatas = false;
    QDate inicio, fim;     // "Início", "Fim"
    QString unidade;       // unit filter: codes beginning with it, or documents without unit
    QString responsavel;   // "Responsável": user code
    QString conteudo;      // "Conteúdo que contenha"
    QString status;        // "Todos" (or empty), "Guardado", "Retirado", "N_Processado"
    QList<CondicaoMetaGed> metas;
    bool metasOu = false;  // the type chosen at search time
    DadosDonoGed dadosDono;
    QStringList tiposDono; // owner kinds chosen in the owner-kind list
    bool dataDecrescente = true;
};

// What the statement receives from the caller besides the fields.
struct ContextoPesquisaGed {
    DonoGed dono;                          // empty in search mode
    db::SqlCondition seguranca;            // the user's document security condition on alias GED
    db::SqlCondition exclusaoTipos;        // WhereTipoGEDAcesso on alias GED (used when seguranca is empty)
    bool controleSeguranca = false;        // UsaControleSegurancaGED
    // The user's client-profile rule: client codes and whether they are refused.
    std::optional<QStringList> clientesPerfil;
    bool clientesNegados = false;
};

struct ComandoGed {
    QString sql;
    db::Params params;
};

// The condition of the search's WHERE (without the base statement).
db::SqlCondition CondicaoPesquisaGed(const FiltroPesquisaGed& f, const ContextoPesquisaGed& c);
// The whole search: every column of the row with ClientePasta and EProtocolo.
ComandoGed ComandoPesquisaGed(const FiltroPesquisaGed& f, const ContextoPesquisaGed& c);
// The distinct owner kinds the user may see (search mode's list).
ComandoGed ComandoTiposDonoGed(const ContextoPesquisaGed& c);

// The client-profile rule on the document's folder client: rows of other
// owners and folder rows without client are kept.
db::SqlCondition CondicaoClientePerfilGed(const QStringList& codigos, bool negados);

} // namespace lavrix::documents
