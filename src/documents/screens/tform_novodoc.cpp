#include "documents/screens/tform_novodoc.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/rules/auditoriaged.h"
#include "documents/rules/novodocumentoged.h"
#include "documents/webservice/u_ged_ws.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/gerenciadorpecas.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace lavrix::documents {

TForm_NovoDoc::TForm_NovoDoc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_NovoDoc"));
    setWindowTitle(QStringLiteral("Novo Documento"));
    auto* v = new QVBoxLayout(this);
    auto* info = new QLabel(QStringLiteral("Crie um novo documento qualquer baseado em um tipo já pronto"), this);
    info->setObjectName(QStringLiteral("lblInformacao"));
    v->addWidget(info);
    v->addWidget(new QLabel(QStringLiteral("Nome do arquivo (Sem Extensão)"), this));
    edtNome = new QLineEdit(this);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtNome->setToolTip(QStringLiteral("Coloque aqui a descrição ou nome do documento."));
    v->addWidget(edtNome);
    v->addWidget(new QLabel(QStringLiteral("Modelo do Arquivo (opcional)"), this));
    auto* linhaModelo = new QHBoxLayout;
    cbModelo = new QComboBox(this);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->setMaxVisibleItems(25);
    cbModelo->setMinimumWidth(420);
    cbModelo->setToolTip(QStringLiteral("Selecione o modelo já pronto do documento a ser criado. Caso este campo não for selecionado, "
                                        "só será possivel criar documentos do tipo .doc"));
    btnLimpaModelo = new QPushButton(QStringLiteral("X"), this);
    btnLimpaModelo->setObjectName(QStringLiteral("btnLimpaModelo"));
    btnLimpaModelo->setToolTip(QStringLiteral("Limpar o modelo escolhido"));
    linhaModelo->addWidget(cbModelo, 1);
    linhaModelo->addWidget(btnLimpaModelo);
    v->addLayout(linhaModelo);
    auto* botoes = new QHBoxLayout;
    btnCriar = new QPushButton(QStringLiteral("&Criar"), this);
    btnCriar->setObjectName(QStringLiteral("btnCriar"));
    btnGerador = new QPushButton(QStringLiteral("&Gerador de Peças"), this);
    btnGerador->setObjectName(QStringLiteral("btnGerador"));
    btnCancelar = new QPushButton(QStringLiteral("C&ancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    for (QPushButton* b : {btnCriar, btnGerador, btnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    v->addLayout(botoes);
    btnCriar->setEnabled(false);
    btnGerador->setEnabled(false);
    ui::conecta(edtNome, &QLineEdit::textChanged, this, [this] { ajustaBotoes(); });
    ui::conecta(btnLimpaModelo, &QPushButton::clicked, this, [this] { cbModelo->setCurrentIndex(-1); });
    ui::conecta(btnCriar, &QPushButton::clicked, this, [this] { btnCriarClick(); });
    ui::conecta(btnGerador, &QPushButton::clicked, this, [this] { btnGeradorClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void TForm_NovoDoc::prepara(const QString& area, const QString& codigo)
{
    m_area = area;
    m_codigo = codigo;
    if (m_tela.dono.tabela.isEmpty()) m_tela.dono = DonoGed{area, codigo, 0, 0};
    m_modelos = ModelosGed(core::database(), area, m_tela.raizArmazem);
    cbModelo->clear();
    for (const ModeloGed& m : std::as_const(m_modelos)) cbModelo->addItem(m.texto(), m.id);
    cbModelo->setCurrentIndex(-1);
    ajustaBotoes();
}

void TForm_NovoDoc::Abre(const QString& area, const QString& codigo)
{
    prepara(area, codigo);
    ui_common::DesabilitaMinimizar(this);
    exec();
}

void TForm_NovoDoc::ajustaBotoes()
{
    const QString nome = edtNome->text();
    btnCriar->setEnabled(!nome.isEmpty());
    btnGerador->setEnabled(GeradorDisponivelGed(m_area, nome));
}

std::optional<ModeloGed> TForm_NovoDoc::modeloEscolhido() const
{
    const int i = cbModelo->currentIndex();
    if (i < 0 || i >= m_modelos.size()) return std::nullopt;
    return m_modelos.at(i);
}

void TForm_NovoDoc::btnCriarClick()
{
    const ParametrosGed parametros = LeParametrosGed();
    const QString nome = edtNome->text();
    if (nome.isEmpty()) {
        ui::error(kAvisoNomeNovoDocumentoGed);
        return;
    }
    const ConfiguracaoGed cfg = LeConfiguracaoGed();
    const QString base = CaminhoNovoDocumentoGed(cfg.pathWorkPlace, nome);
    const std::optional<ModeloGed> modelo = modeloEscolhido();
    const QString destino = DestinoNovoDocumentoGed(base, modelo);
    if (!modelo) {
        if (!ui::confirm(PerguntaSemModeloGed(base))) return accept();
        if (QFileInfo::exists(destino)) {
            if (!ui::confirm(PerguntaUsaExistenteGed(base))) return accept();
        }
    }
    // The checks of the document screen's save.
    if (!core::acessoPermitido(QString::fromLatin1(core::access::GedGravar))) return accept();
    if (core::PodeMovimentarGED(QString(), m_tela.dono.codigo, true) == core::EdicaoNegada) return accept();
    if (!modelo && !QFileInfo::exists(destino)) {
        QFile vazio(destino);
        if (!vazio.open(QIODevice::WriteOnly)) {
            ui::error(QStringLiteral("Não foi possível criar o arquivo ") + destino);
            return accept();
        }
    }
    const int id = InsereNovoDocumentoGed(core::database(), m_tela.dono, nome, destino, core::session().userCode,
                                          core::session().unit, LeOpcoesGravacaoGed());
    SegurancaGed(QStringLiteral("Inserir"), id, QString(), 1);
    if (m_tela.mostraDocumento) m_tela.mostraDocumento(id);
    if (modelo && !modelo->caminho.isEmpty()) {
        AmbienteCopiaModeloGed amb;
        amb.webService = parametros.webService;
        amb.pastaTrabalho = cfg.pathWorkPlace;
        amb.baixa = [](const ModeloGed& m) { return RecebeArquivoGED(m.idDoc, m.versao, m.nome, false); };
        amb.substitui = [](const QString& pergunta) { return ui::confirm(pergunta); };
        // A failed copy leaves the row; the opener tells what is missing.
        CopiaModeloGed(*modelo, destino, amb);
    }
    ui_common::ExecutaArquivo(destino);
    accept();
}

void TForm_NovoDoc::btnGeradorClick()
{
    const QString nome = edtNome->text();
    if (nome.isEmpty()) {
        ui::error(kAvisoNomeNovoDocumentoGed);
        return;
    }
    const QString doc = CaminhoNovoDocumentoGed(LeConfiguracaoGed().pathWorkPlace, nome) + QStringLiteral(".doc");
    if (QFileInfo::exists(doc) &&
        !ui::confirm(PerguntaGeradorExistenteGed(doc), QStringLiteral("Prosseguir"), ui::PromptKind::Warning))
        return accept();
    // The manager's open window while its menu item is disabled, else a new one.
    const QString item = QStringLiteral("LManutenonacriaodepeas1");
    const QString nomeTela = QStringLiteral("TForm_GedPecas");
    core::EstadoMenu* menu = core::service<core::EstadoMenu>();
    QWidget* janelaPai = parentWidget() ? parentWidget()->window() : nullptr;
    QWidget* w = nullptr;
    ui_common::TelaGerenciadorPecas* pecas = nullptr;
    if (menu && !menu->itemHabilitado(item)) {
        w = menu->mostraTelaAberta(nomeTela);
        pecas = dynamic_cast<ui_common::TelaGerenciadorPecas*>(w);
    } else {
        w = ui_common::createScreenWith<ui_common::TelaGerenciadorPecas>(QStringLiteral("TForm_GedPecas"), janelaPai, pecas,
                                                                       QStringLiteral("gerador"));
    }
    if (!w || !pecas) {
        if (!w) ui::information(core::notAvailableMessage());
        return accept();
    }
    pecas->inicia(m_codigo, m_area, nome, false);
    ui_common::DefinePecaGerada(false);
    // Afterwards: the document screen maximised and, after a generation,
    // the new document selected and opened.
    const TelaDonoNovoDoc tela = m_tela;
    connect(w, &QObject::destroyed, w, [tela, nome] {
        if (tela.maximiza) tela.maximiza();
        if (!ui_common::PecaGerada()) return;
        ui_common::DefinePecaGerada(false);
        const int id = UltimoDocumentoNomeadoGed(core::database(), tela.dono, nome);
        if (id <= 0) return;
        if (tela.mostraDocumento) tela.mostraDocumento(id);
        if (tela.abreSelecionados) tela.abreSelecionados();
    });
    w->hide();
    w->setParent(janelaPai, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    ui_common::DesabilitaMinimizar(w);
    w->setWindowModality(Qt::ApplicationModal);
    if (janelaPai) w->move(janelaPai->geometry().center() - w->rect().center());
    w->showMaximized();
    accept();
}

} // namespace lavrix::documents
