#pragma once
// A new document of an owner, made in the work folder: from a model the
// firm keeps (its extension, its file copied), or an empty Word file, and
// its row with status "N_Processado" ready to be checked in; the questions
// the dialog asks on the way.
#include "documents/data/gravacaoged.h"
#include "documents/data/modelosged.h"
#include "documents/rules/envioged.h"
#include "documents/rules/pesquisaged.h"

#include <QString>
#include <functional>
#include <optional>

namespace lavrix::documents {

inline const QString kAvisoNomeNovoDocumentoGed = QStringLiteral("Descricao do arquivo tem que ser preenchida");
// "Você não selecionou um modelo de arquivo. Esta operação vai criar o novo
// arquivo de WORD " + path + ".doc .Confirma?"
QString PerguntaSemModeloGed(const QString& caminhoSemExtensao);
// "o Arquivo " + path + ".doc ja existe. Deseja usar este arquivo?"
QString PerguntaUsaExistenteGed(const QString& caminhoSemExtensao);
// "Já existe um arquivo com nome " + path + ", ao prosseguir você apagará o arquivo atual. Deseja prosseguir?"
QString PerguntaGeradorExistenteGed(const QString& caminho);

// pastaTrabalho + "/" + nome, without extension.
QString CaminhoNovoDocumentoGed(const QString& pastaTrabalho, const QString& nome);
// The target: with the model's extension (the text after the last "." of
// its path), else ".doc".
QString DestinoNovoDocumentoGed(const QString& caminhoSemExtensao, const std::optional<ModeloGed>& modelo);
// The generator is offered for a folder or a deadline.
bool GeradorDisponivelGed(const QString& area, const QString& nome);

// The row of the new document: the owner's defaults, Descricao = nome,
// Link = destino; its id from the insert.
int InsereNovoDocumentoGed(db::Database& db, const DonoGed& dono, const QString& nome, const QString& destino,
                           const QString& usuario, const QString& unidade, const OpcoesGravacaoGed& opcoes);

// How the model's file reaches the target.
struct AmbienteCopiaModeloGed {
    bool webService = false;   // GEDWebService
    QString pastaTrabalho;     // where the web service's download lands
    // The download of a stored document under its Nome into the work folder.
    std::function<bool(const ModeloGed& modelo)> baixa;
    // The question before an existing target is replaced.
    std::function<bool(const QString& pergunta)> substitui;
};
// A stored model in web-service mode is downloaded, copied and its download
// removed; any other is copied from its path. The copy is made writable.
DesfechoCopiaGed CopiaModeloGed(const ModeloGed& modelo, const QString& destino, const AmbienteCopiaModeloGed& amb);

} // namespace lavrix::documents
