#pragma once
// The folder rule queries: small questions about folders that the folder
// screen, its dialogs and the simplified folder screens ask (default
// correction index and default lawyers of a client and sector, standard
// texts of a movement code, duplicate other parties, the co-litigant text,
// the provision history of objects, the batch of legal opinions and their
// theme lists and spheres, a parenthesised list, the robot's last query and
// the value-kind list). Each reads or writes through its own statement on
// the given connection (the program's by default) and keeps no state.
// A lookup whose registry is not in the database yet answers "none".
#include "folders/data/partespasta.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace lavrix::folders {

// A column of the settings row (Rirod_Default_) read as a switch at each use:
// false without the row, for a null or zero value and when it cannot be read.
bool AjusteLigado(db::Database& db, const char* coluna);

// The codes of the leaf process types a cost sector offers: those linked to
// it (Rirod_TipoProc_SetorCusto_Assoc) and those linked to no sector; the
// sector is the parameter :setor.
QString SqlTiposProcessoDoSetor();

// --- defaults of a client, sector and process type ------------------------------------
// Symbol of the correction index configured for the pair (sector, process
// type) and the reference ("#moeda_pasta" for the folder's own index); null
// when none.
QVariant BuscaIndiceTipoSetor(db::Database& db, const QString& setor, const QString& tipoProcesso,
                              const QString& referencia);
QVariant BuscaIndiceTipoSetor(const QString& setor, const QString& tipoProcesso, const QString& referencia);
// The same for the folder that holds the object; null when the folder is not found.
QVariant BuscaIndiceObjeto(db::Database& db, int idObjeto, const QString& referencia);
QVariant BuscaIndiceObjeto(int idObjeto, const QString& referencia);
// The responsible lawyer, partner and correspondent office configured for
// the client and sector, when that lawyer is active ("Ativo"); null when
// none or when either argument is blank.
QVariant BuscaAdvogadoClienteSetor(db::Database& db, const QString& cliente, const QString& setor);
QVariant BuscaSocioClienteSetor(db::Database& db, const QString& cliente, const QString& setor);
QVariant BuscaEscritorioClienteSetor(db::Database& db, const QString& cliente, const QString& setor);
QVariant BuscaAdvogadoClienteSetor(const QString& cliente, const QString& setor);
QVariant BuscaSocioClienteSetor(const QString& cliente, const QString& setor);
QVariant BuscaEscritorioClienteSetor(const QString& cliente, const QString& setor);

// --- movements, parties, objects ----------------------------------------------------------
// The standard text and explanation of a movement code. None: "Nenhum texto
// padrão encontrado!" and two empty texts; one: its texts; several: the
// standard-text chooser "TFrm_CodMov_Texto_Selecionar" of the registries,
// opened through the screen registry with the code's CM_Id in its property
// "CM_Id"; it leaves the choice in its properties "texto" and "explicacao"
// (empty when closed without a choice).
void BuscaTextoPadraoCodMov(const QString& codMov, QString& texto, QString& explicacao);

// Records a change of an object's provision (nothing when the two values
// are equal). A failure shows "Erro ao inserir o histórico do valor
// provisão: " with the error and is not passed on.
void GravaHistoricoProvisao(int idObjeto, const QVariant& idPossibilidade, Currency novo, Currency antigo);

// Whether the folder's list (Rirod_OutraParte_Pasta or Rirod_AdvOutraParte)
// already holds the party; then "A Outra Parte escolhida já está cadastrada
// nesta listagem. Verifique..." is shown. A blank folder code or a negative
// id answers false without asking. A failed lookup shows "Erro ao pesquisar
// Outra Parte já existente: " with the error and answers nullopt, so that a
// caller can stop its save.
std::optional<bool> ExisteOutraParteNaPasta(const QString& tabela, const QString& pasta, int idOutraParte);

// The folder's co-litigant text; empty when the code is blank, the folder is
// missing or anything fails.
QString BuscaLitisconsorcioPasta(const QString& pasta);

// --- legal opinions ------------------------------------------------------------------------
// The first run of decimal digits of the text ("A12B34" gives 12); a text
// without digits throws db::DataSetError (the opinion save that asked stops).
int ExtraiNumero(const QString& texto);

// The non-empty texts joined by "," inside "(" and ")"; empty when all are empty.
QString ListaEntreParenteses(const QStringList& textos);

// The batch of a new legal opinion: the range box and the two "Lote" boxes
// of the opinion page.
struct LotePareceres {
    QString faixaFinal;       // the range box ("ART - Faixa Final")
    bool loteArtigo = false;
    bool loteParagrafo = false;
};
// While the opinion list is open and inserting (theme layout): one row of
// Rirod_Pareceres for each value after the current opinion's article
// (article batch) or paragraph (paragraph batch) up to the final value, in
// one transaction. tipo: 'A' article, 'P' paragraph. Answers the rows written.
int GeraPareceresLote(db::RecordSet& pareceres, QChar tipo, const LotePareceres& lote);

// The layouts of the legal-opinion page (theme layout or the older one), as
// the page applies them to its controls.
struct LayoutPareceres {
    bool temas = false;
    bool gradeAntigaComDados = false;      // the older grid keeps its data source
    bool palavrasChaveVisiveis = false;    // the keyword search label and its three controls
    QString rotuloArtigo;                  // the article search label
    bool artigoCombinado = false;          // the combined article field (shown and enabled)
    bool letraArtigoVisivel = false;       // the article letter label and field
    bool grupoTemasVisivel = false;        // the theme search group
    bool esferasPesquisaVisiveis = false;  // the sphere search label, list and button
    bool projetoPesquisaVisivel = false;   // the project search label, list and buttons
    bool camposSeparadosVisiveis = false;  // article number and letter, paragraph letter, item and sub-item numbers
    QString rotuloInciso;                  // the item label (empty: unchanged)
    std::optional<QRect> geometriaLetraInciso; // the item letter field moved (left 8, width 123)
    bool painelNovo = false;               // the new opinion panel fills the page
    bool painelAntigo = false;             // the older panel fills the page
};
LayoutPareceres AjustaLayoutPareceres(bool temas);

// One theme list of the opinion page (branch, group, object, thesis,
// specific thesis): its rows, its filter and its current key.
struct TemaParecer {
    int ptId = 0;
    QVariant ptaIdPai; // null when the theme has no parent link
    QVariant ptaId;    // null when the theme has no link at all
    bool ativo = true;
};
struct ListaTemas {
    enum class Filtro {
        Nenhum,  // every row
        Ativos,  // "Ativo=1"
        Raiz,    // "(PTA_IdPai IS NULL OR PTA_Id IS NULL) AND Ativo=1"
        Filhos,  // "(PTA_IdPai=" + pai + " OR PTA_Id IS NULL) AND Ativo=1"
    };
    QList<TemaParecer> temas;
    Filtro filtro = Filtro::Nenhum;
    QVariant pai;            // the parent of the Filhos filter
    QVariant chave;          // the chosen PT_Id, null when none
    // Sets the list's data field to null while the row is edited or inserted.
    std::function<void()> limpaCampo;

    bool filtrado() const { return filtro != Filtro::Nenhum; }
    // The filter in the form the page's lists take it.
    QString textoFiltro() const;
    // The rows that pass the filter.
    QList<TemaParecer> visiveis() const;
};
// The cascade of the theme lists from the given list (its index in listas):
// with filtraPropria its own rows are filtered to the active ones; every
// later list is filtered to the children of the choice before it, loses a
// choice that is no longer listed, and passes its own choice on.
void FiltraTemasParecer(QList<ListaTemas*> listas, int indice, bool filtraPropria);
// The one-list variant (the branch list): topo filters a list that is not
// filtered to the active ones; otherwise a non-null parent filters it to its
// children.
void FiltraTemaParecer(ListaTemas& lista, bool topo, const QVariant& pai);

// The sphere names of an opinion: while it is being inserted the non-blank
// names of the screen's temporary list; otherwise the descriptions of its
// linked spheres, ordered by description.
QStringList PreencheEsferasParecer(db::Database& db, bool inserindo, const QStringList& temporarias,
                                   const QVariant& idParecer);

// --- other ------------------------------------------------------------------------------------
// The robot's last query (DataUltConsulta of Rirod_PluvoConfig) as
// "dd/MM/yyyy hh:mm:ss" when it is a date after 01/01/1900 00:00:00; empty
// otherwise and on any error.
QString UltimaConsultaRobo();

// Fills an in-memory list (fields Codigo, Descricao; opened when closed)
// with the value kinds 1 to 7 and the captions of the objects tab's values.
void PreencheTiposValorObjeto(db::RecordSet& lista, const QStringList& legendas);

} // namespace lavrix::folders
