#pragma once
// The assembly of a legal document from a template: the base document put
// at the target in the work folder, the fragment of each item of the rows
// appended in their order, the folder's values put into the "<<COLUMN>>"
// variables and the file saved; a generated document then gets its row of
// the owner, with status "N_Processado", to be checked in. The model
// preview is the same assembly without variables and without a row, left
// read-only. A failed assembly leaves neither a row nor the target it made.
#include "documents/data/gravacaoged.h"
#include "documents/record/pecas.h"
#include "documents/rules/pesquisaged.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::documents {

inline const QString kAvisoSemDocumentoBasePeca = QStringLiteral("Não existe documento Base cadastrado para esta peça.");
inline const QString kAvisoSemDocumentoBaseModelo = QStringLiteral("Não existe documento Base cadastrado para esta peça. ");
inline const QString kAvisoSemPastaTrabalhoPeca =
    QStringLiteral("A pasta de trabalho do GED não está configurada. Informe-a nas configurações do GED.");
inline const QString kAvisoSemItemPadraoPeca = QStringLiteral("Não existem itens padrão para gerar o documento.");
inline const QString kPerguntaPecaPadrao = QStringLiteral("Confirma geração de Peça Padrão?");
inline const QString kTituloPecaPadrao = QStringLiteral("Peça Personalizada");
inline const QString kAguardeMontagemPeca = QStringLiteral("MONTANDO O DOCUMENTO, AGUARDE...");
inline const QString kErroAberturaPeca = QStringLiteral(" Erro ao gerar Peça: abertura de Documento Base.");
inline const QString kErroMesclagemPeca = QStringLiteral(" Erro ao gerar Peça: mesclagem de documentos.");
inline const QString kErroSubstituicaoPeca = QStringLiteral(" Erro ao gerar Peça: substituição de campos em Documento de Peça.");
inline const QString kErroGravacaoPeca = QStringLiteral(" Erro ao gerar Peça: erro ao salvar documento gerado.");
inline const QString kErroModeloPeca = QStringLiteral(" Erro ao gerar modelo de Peça.");
// "O arquivo " + path + " foi criado e adicionado ao GED!"
QString AvisoPecaCriada(const QString& caminho);
// The question before an existing target is replaced.
QString PerguntaSobrescreverPeca(const QString& caminho);

// What the assembly reads of the settings and the session, and how a stored
// document is put at a local path (the store's copy, or in web-service mode
// the download, which tells its own failure).
struct AmbienteMontagemPeca {
    QString pastaTrabalho;   // GED_PathWorkPlace
    QString usuario;
    QString unidade;
    bool webService = false;
    OpcoesGravacaoGed opcoes; // of the new row
    std::function<bool(const DocumentoPeca& documento, const QString& destino)> busca;
};

// Where the document goes and from which base, or why it cannot be made.
struct PlanoPeca {
    DocumentoPeca base;
    QString destino;
    QString recusa;          // the message that stops it (information or error)
    bool recusaErro = false; // the refusal is an error box
    bool ok() const { return recusa.isEmpty(); }
};
// A generated document: pastaTrabalho + "/" + nome + "." + the base's extension.
PlanoPeca PlanejaPeca(db::Database& db, int idPeca, const QString& nome, const QString& pastaTrabalho);
// A preview: pastaTrabalho + "/ModeloPeca_" + id + "_" + usuario + "." + the extension.
PlanoPeca PlanejaModeloPeca(db::Database& db, int idPeca, const QString& usuario, const QString& pastaTrabalho);

enum class PassoPeca { Nenhum, Busca, Abertura, Mesclagem, Substituicao, Gravacao };

struct PedidoPeca {
    bool modelo = false;     // the preview: no variables, no row, read-only
    QString pastaDono;       // the folder whose values fill the variables (empty: kept)
    DonoGed dono;            // the owner of the new row
    QString descricao;       // its Descricao (the document's name)
};

struct DesfechoPeca {
    PassoPeca passo = PassoPeca::Nenhum;
    QString erro;            // the reason (empty when the transfer told it)
    int idDoc = 0;           // the new row
    bool ok() const { return passo == PassoPeca::Nenhum; }
};
// The step's error text followed by a carriage return and the reason.
QString MensagemFalhaPeca(const DesfechoPeca& d);

DesfechoPeca MontaPeca(db::Database& db, const PlanoPeca& plano, const QList<LinhaEstrutura>& linhas, const PedidoPeca& pedido,
                       const AmbienteMontagemPeca& amb);

} // namespace lavrix::documents
