#pragma once
// The legal-document templates: a template type ("peça") with its sections
// and their items, the rows of a template's structure as the trees and the
// document assembly read them, and the folder variables of the fragments.
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::documents {

// The owner kinds of the store under which templates keep their documents.
inline const QString DonoBasePeca = QStringLiteral("Peticoes");  // base document, code = PT_id
inline const QString DonoItemPeca = QStringLiteral("Petitems");  // item fragment, code = PP_id

// A row of Rirod_pecas_tipo, with the looked-up descriptions.
struct TipoPeca {
    int id = 0;           // PT_id (0 before the insert)
    QString descricao;    // PT_Descricao
    QString setor;        // PT_Setor
    QString unidade;      // PT_Unidade
    QString grupo;        // PT_Grupo
    QString setorExt;     // the sector's description
    QString unidadeExt;   // the unit's description
};

// The search fields of the template screen (each empty: no condition).
struct FiltroPecas {
    QString unidade;    // PT_Unidade begins with it, or the template has no single unit
    QString setor;      // PT_Setor or a code of its sector list begins with it
    QString grupo;      // contained in PT_Grupo
    QString descricao;  // contained in PT_Descricao
    QString secao;      // contained in a section title
    QString item;       // contained in an item title
};

// A row of Rirod_pecas_peca.
struct ItemPeca {
    int id = 0;          // PP_id (0 before the insert)
    QString setor;       // PP_Setor (empty: null)
    QString objeto;      // PP_Objeto (empty: null)
    int secao = 0;       // PP_PE_ID
    QString descricao;   // PP_descricao
    bool principal = false; // PP_Principal: a standard item
    int ordem = 0;       // PP_Ordem
};

// A row of a template's structure: a section row (ppId 0) or an item row.
struct LinhaEstrutura {
    QString secao;          // Secao: the section title
    int ordemSecao = 0;     // Ordem_Secao
    QVariant ordemItem;     // OrdemItem: null (standard) or 0 (personalised) for a section row
    int peId = 0;           // PE_id
    int ppId = 0;           // PP_id, 0 for a section row
    int puId = 0;           // PU_id (personalised rows)
    QString ppSetor, ppObjeto;
    QVariant ppPeId;        // PP_PE_ID, null for a section row
    QString ppDescricao;
    QVariant ppPrincipal;   // null for a section row
    qint64 chave = 0;       // the tree key: PE_id × 10000 + PP_Ordem, or PE_id
    qint64 provIndex = 0;   // PE_Ordem × 10000 + PP_Ordem
    QString docGed;         // Nome of the item's document, empty when none
    bool item() const { return ppId != 0; }
    // "Sim", "Não", or "-" for a section row.
    QString padrao() const;
};

// A case object offered to an item (Rirod_Objetos, no groups).
struct ObjetoCaso {
    QString codigo;
    QString descricao;
    QString setor;  // O_Setor
};

// A further object of an item (Rirod_pecas_peca_obj).
struct ObjetoItem {
    int id = 0;         // Obj_id
    int item = 0;       // Obj_PP_ID
    QString objeto;     // Objeto
    QString descricao;  // the object's description
};

// A folder variable: a column of the folder view and its placeholder.
struct VariavelPeca {
    QString coluna;    // COLUMN_NAME
    QString variavel;  // "<<" + column + ">>"
};

// A stored document of a template owner as the assembly reads it: the base
// document of a template or the fragment of an item.
struct DocumentoPeca {
    int idDoc = 0;       // ID_doc
    QString link;        // Link
    int versao = 0;      // Arq_Versao
    QString nome;        // Nome
};

// A code of a registry list with its entry "code - description".
struct CodigoLista {
    QString codigo;
    QString entrada;
};

} // namespace lavrix::documents
