#pragma once
// The lists of the universal picker (TForm_entrcad): one bound statement per
// pick-list mode, built from the call's arguments, the window's search boxes,
// the picker's state and the logged user's context, testable without a
// window. Every box text and argument is a bound value; names, descriptions
// and codes compare through fold() on both sides; the client profile rule,
// the folder profile rules and record-level security come as bound
// conditions from their services.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

// The search boxes of the picker window as the list reads them.
struct CaixasEntrada {
    QString Edit1;                                   // code box ("Procura por:")
    QString indiceBTexto = QStringLiteral("Razao");  // list-by text: "Codigo", "Nome" or "Razao"
    int indiceBIndice = -1;                          // list-by item index; -1: none chosen
    QString Edit2, Edit3, Edit4;                     // name boxes ("Nome ou Razão que contenha:", "E", "E")
    QString edt_consulta_livre;                      // free search (folder code or lawsuit number)
    QString cmbUnidade;                              // chosen business unit's code; empty: none
    QString cmbSetor;                                // chosen cost sector's code; empty: none
    QString Cbx_Status = QStringLiteral("Ativo");    // "Ativo", "Inativo" or "Todos"
    bool statusVisivel = false;                      // Cbx_Status or its label Lbl_Status is shown
};

// The picker state the builder reads (the window owns it).
struct EstadoEntrada {
    // The caller's condition on the list's own columns (modes 10, 14, 23,
    // 31, 66); empty: none.
    db::SqlCondition CondicaoExtra;
    // The folder status condition of the status-filtered folder pick, on the
    // alias Pastas (modes 3 and 12 of the folder lists); empty: none.
    db::SqlCondition CondicaoStatusPasta;
    QString ClienteFiltroPasta;      // client of the status-filtered folder pick
    bool VinculaContaSetor = false;  // mode 19: limit accounts to SetorConta
    QString SetorConta;              // modes 19 and 64
    bool SomenteContasAtivas = false; // mode 64
    QString ClienteProduto;          // mode 22 on "P"
    QString ContextoDecisao;         // mode 37: "EstatisticaSaneamento" changes the search
    bool SelecaoMultipla = false;    // several rows may be marked (mode 23's key column)
};

// What the lists read of the installation, the session and the settings.
struct ContextoEntrada {
    QString instalacao;                     // installation profile ("Tobrin", "Orvane", ...)
    QString usuario;                        // logged user's code
    bool pesquisaCliUnidade = false;        // Rirod_Default_.PesquisaCliUnidade
    bool prcontaSetor = false;              // Rirod_Default_.PRCONTA_SETOR
    bool vinculoMovimentacaoSetor = false;  // named parameter VinculoMovimentacaoSetor
};
// The context of the running program (session, data module, parameters).
ContextoEntrada contextoEntrada();

// The arguments of one call.
struct PedidoEntrada {
    int Modo = 0;        // 1..66
    QString Valor1;      // an exact code, a client code or a comma list of client codes
    QString Valor2;      // a second code (bank, client of requesters, client filter, object type)
    QString Texto1;      // a folder-code fragment, "Ativo", a client account, the web-form marker
    QString Texto2;      // a folder (movement-code sector limit), "1" (agenda lawyers), "=" or "LIKE"
    int Limite = 0;      // mode 46: at most this many rows; 0: all
    int TipoFormulario = 0; // mode 54: only folders of this form kind (IDForm); 0: any
};

// Rows per page of a list read in pages: a first screen and more.
inline constexpr int kLinhasPorPaginaEntrada = 200;

// A list read in pages in the order the picker shows it: each page is the
// list's statement in that order, starting right after the last row read
// (its sort values and key bound), so no row is skipped or read twice,
// however many share a name.
struct PaginacaoEntrada {
    int tamanho = 0;        // rows per page; 0: the list is read whole
    QString ordemLista;     // the statement's own " ORDER BY ..." ending, replaced by the pages' order
    QStringList ordem;      // the sort expressions, "%1" standing for the column
    QStringList campos;     // their columns, as the list reads them; the last one is unique
};

// A statement with its bound values.
struct ComandoEntrada {
    QString sql;
    db::Params params;
};

// A built list: the statement with its bound values and what the grid needs.
struct ConsultaEntrada {
    bool construida = false; // false for modes 0, 4, 5, 13, 33 and above 66: the list stays as it was
    int modo = 0;
    QString sql;
    db::Params params;
    QStringList colunas;     // the list's columns, key first
    QString colunaChave;     // the column whose value OK hands back
    QString colunaNome;      // "Nome" when the list has it; empty otherwise
    int indiceB = -1;        // the list-by item the list sets (mode 65: 0); -1: left as it is
    // Mode 1 only: the unfiltered client list under the profile rule, opened
    // when the statement above fails.
    QString sqlAlternativo;
    db::Params paramsAlternativos;
    // A list the picker reads in pages (sql above is the whole list).
    PaginacaoEntrada paginacao;
};

// The page of a paged list after the row whose values of paginacao.campos
// are given (none: the first page); resto: every row after it at once.
ComandoEntrada PaginaEntrada(const ConsultaEntrada& consulta, const QVariantList& depoisDe, bool resto = false);

// The list of a mode. Reads the database only for mode 14's folder sector.
ConsultaEntrada MontaConsultaEntrada(db::Database& db, const PedidoEntrada& pedido, const CaixasEntrada& caixas,
                                     const EstadoEntrada& estado, const ContextoEntrada& contexto);

// Closes the record set, gives it the statement and opens it. A failure of
// mode 1 goes to the log (GravaLog) and the fallback statement is opened;
// any other failure propagates. Nothing happens for a list not built. A
// paged list opens on its first page and reads the next ones as the record
// set is asked for more (RecordSet::fetchMore, fetchAll).
void AbreConsultaEntrada(db::RecordSet& tabela, db::Database& db, const ConsultaEntrada& consulta);

// The key column OK reads for a mode: "UF" in mode 53, "Codigo" in mode 66,
// "Cidade" in mode 23 with marking or a caller condition, "Nome" in modes 9
// and 38, "placa" in mode 15, "Descricao" in mode 30, "Codigo" otherwise.
QString ColunaChaveEntrada(int modo, bool selecaoMultipla, bool condicaoExtra);

} // namespace lavrix::ui_common
