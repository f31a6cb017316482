/* RTSP test server for the client's tests: serves gst-launch pipelines on mounts, with
 * optional digest authentication, TLS, a session time-out and an ONVIF back channel,
 * and prints one line per request it receives. Listens on 127.0.0.1 only. */

#include <glib-unix.h>
#include <gst/gst.h>
#include <gst/rtsp-server/rtsp-onvif-media-factory.h>
#include <gst/rtsp-server/rtsp-onvif-media.h>
#include <gst/rtsp-server/rtsp-onvif-server.h>
#include <gst/rtsp-server/rtsp-server.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Filled by the option parser in main before anything reads them; NULL or 0 means the option was
   not given. */
static gchar *opt_port = NULL;
static gchar **opt_mounts = NULL;
static gchar *opt_user = NULL;
static gchar *opt_password = NULL;
static gchar *opt_cert = NULL;
static gchar *opt_key = NULL;
static gint opt_timeout = 0;
static gchar *opt_backchannel = NULL;
static gchar *opt_protocols = NULL;

/* The all-NULL entry ends the table. Repeated --mount values are collected into one
   NULL-terminated array, which main walks. */
static GOptionEntry entries[] = {
    {"port", 0, 0, G_OPTION_ARG_STRING, &opt_port, "TCP port on 127.0.0.1", "PORT"},
    {"mount", 0, 0, G_OPTION_ARG_STRING_ARRAY, &opt_mounts, "PATH=LAUNCH (repeatable)", "MOUNT"},
    {"user", 0, 0, G_OPTION_ARG_STRING, &opt_user, "digest user", "USER"},
    {"password", 0, 0, G_OPTION_ARG_STRING, &opt_password, "digest password", "PASSWORD"},
    {"tls-cert", 0, 0, G_OPTION_ARG_STRING, &opt_cert, "PEM certificate (serves TLS)", "FILE"},
    {"tls-key", 0, 0, G_OPTION_ARG_STRING, &opt_key, "PEM key", "FILE"},
    {"session-timeout", 0, 0, G_OPTION_ARG_INT, &opt_timeout, "session time-out in seconds", "SEC"},
    {"backchannel", 0, 0, G_OPTION_ARG_STRING, &opt_backchannel, "ONVIF back-channel launch line", "LAUNCH"},
    {"protocols", 0, 0, G_OPTION_ARG_STRING, &opt_protocols, "tcp, udp or all (default)", "LIST"},
    {NULL, 0, 0, 0, NULL, NULL, NULL}};

static void log_request(const char *method, GstRTSPContext *ctx) {
    const gchar *uri = "";
    gchar *text = NULL;
    if (ctx != NULL && ctx->uri != NULL) {
        text = gst_rtsp_url_get_request_uri(ctx->uri);
        uri = text;
    }
    /* uri may point into text, so text is freed only after printing; g_free accepts the NULL left
       when there is no URI. */
    printf("REQUEST %s %s\n", method, uri);
    /* Stdout is block-buffered when it is a pipe, so without the flush a waiting reader would not
       see the line yet. */
    fflush(stdout);
    g_free(text);
}

/* Defines one signal handler per RTSP method: REQUEST_HANDLER(play, "PLAY") gives on_play, which
   logs "PLAY" and the request's URI. The signature has to fit the client's request signals, as
   G_CALLBACK hides a mismatch from the compiler. */
#define REQUEST_HANDLER(name, method)                                                   \
    static void on_##name(GstRTSPClient *client, GstRTSPContext *ctx, gpointer data) { \
        (void)client;                                                                   \
        (void)data;                                                                     \
        log_request(method, ctx);                                                       \
    }
REQUEST_HANDLER(options, "OPTIONS")
REQUEST_HANDLER(describe, "DESCRIBE")
REQUEST_HANDLER(setup, "SETUP")
REQUEST_HANDLER(play, "PLAY")
REQUEST_HANDLER(pause, "PAUSE")
REQUEST_HANDLER(teardown, "TEARDOWN")
REQUEST_HANDLER(get_parameter, "GET_PARAMETER")

static void on_new_session(GstRTSPClient *client, GstRTSPSession *session, gpointer data) {
    (void)client;
    (void)data;
    /* With 0, the default, the library's own time-out stays in force. */
    if (opt_timeout > 0) {
        gst_rtsp_session_set_timeout(session, (guint)opt_timeout);
    }
}

/* The request signals belong to each client object, not to the server, so they are connected anew
   for every connection. */
static void on_client_connected(GstRTSPServer *server, GstRTSPClient *client, gpointer data) {
    (void)server;
    (void)data;
    g_signal_connect(client, "options-request", G_CALLBACK(on_options), NULL);
    g_signal_connect(client, "describe-request", G_CALLBACK(on_describe), NULL);
    g_signal_connect(client, "setup-request", G_CALLBACK(on_setup), NULL);
    g_signal_connect(client, "play-request", G_CALLBACK(on_play), NULL);
    g_signal_connect(client, "pause-request", G_CALLBACK(on_pause), NULL);
    g_signal_connect(client, "teardown-request", G_CALLBACK(on_teardown), NULL);
    g_signal_connect(client, "get-parameter-request", G_CALLBACK(on_get_parameter), NULL);
    g_signal_connect(client, "new-session", G_CALLBACK(on_new_session), NULL);
}

/* GLib calls this from the main loop and not in signal context, so quitting the loop here is
   allowed. main then continues after g_main_loop_run and releases its objects. */
static gboolean on_signal(gpointer loop) {
    g_main_loop_quit((GMainLoop *)loop);
    return G_SOURCE_REMOVE;
}

int main(int argc, char **argv) {
    GError *error = NULL;
    GOptionContext *context = g_option_context_new("- RTSP test server");
    g_option_context_add_main_entries(context, entries, NULL);
    /* This group makes the option parser initialise GStreamer as well, which is why there is no
       gst_init call. Parsing must therefore come before the first GStreamer object is created. */
    g_option_context_add_group(context, gst_init_get_option_group());
    if (!g_option_context_parse(context, &argc, &argv, &error)) {
        fprintf(stderr, "options: %s\n", error->message);
        return 2;
    }
    g_option_context_free(context);
    /* Exit code 2 stands for bad options, mounts or certificates; 1 is kept for a failure to
       listen. */
    if (opt_port == NULL || opt_mounts == NULL) {
        fprintf(stderr, "--port and at least one --mount are needed\n");
        return 2;
    }

    GMainLoop *loop = g_main_loop_new(NULL, FALSE);
    /* The back channel needs the ONVIF variant of server, factory and media together; the same
       option selects all three. */
    GstRTSPServer *server = opt_backchannel != NULL ? gst_rtsp_onvif_server_new() : gst_rtsp_server_new();
    gst_rtsp_server_set_address(server, "127.0.0.1");
    gst_rtsp_server_set_service(server, opt_port);

    GstRTSPAuth *auth = NULL;
    /* The TLS certificate is set on the auth object, so one is needed for TLS even when no user is
       given. */
    if (opt_user != NULL || opt_cert != NULL) {
        auth = gst_rtsp_auth_new();
        /* The role "user" must match the role added to each factory below, since that is how a
           client's token is matched to its permissions. It is unrelated to the name in opt_user. */
        GstRTSPToken *token =
            gst_rtsp_token_new(GST_RTSP_TOKEN_MEDIA_FACTORY_ROLE, G_TYPE_STRING, "user", NULL);
        if (opt_user != NULL) {
            /* The auth object offers Basic by default; this leaves Digest as the only method. */
            gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_DIGEST);
            gst_rtsp_auth_add_digest(auth, opt_user, opt_password != NULL ? opt_password : "", token);
        } else {
            /* With TLS alone nobody logs in, so every client gets this token by default; without
               it the factories would refuse them for lack of a role. */
            gst_rtsp_auth_set_default_token(auth, token);
        }
        gst_rtsp_token_unref(token);
        if (opt_cert != NULL) {
            GTlsCertificate *cert = g_tls_certificate_new_from_files(opt_cert, opt_key, &error);
            if (cert == NULL) {
                fprintf(stderr, "tls: %s\n", error->message);
                return 2;
            }
            gst_rtsp_auth_set_tls_certificate(auth, cert);
            g_object_unref(cert);
        }
        /* The server takes its own reference. main keeps its own too, because the mount loop tests
           auth to decide whether roles are needed. */
        gst_rtsp_server_set_auth(server, auth);
    }

    GstRTSPMountPoints *mounts = gst_rtsp_server_get_mount_points(server);
    for (gchar **m = opt_mounts; *m != NULL; ++m) {
        /* A path may hold '=' itself (recorder URLs do): a launch line starts with '(', so
         * "=(" or "= (" ends the path when present. */
        gchar *eq = strstr(*m, "=(");
        /* For "/a?x=1=( videotestsrc )" this finds the second '=', so the path is "/a?x=1" and the
           launch line "( videotestsrc )". */
        if (eq == NULL) {
            eq = strstr(*m, "= (");
        }
        if (eq == NULL) {
            /* With no parenthesis after an '=', the first '=' splits, so such a path cannot hold
               one itself. */
            eq = strchr(*m, '=');
        }
        if (eq == NULL) {
            fprintf(stderr, "mount without '=': %s\n", *m);
            return 2;
        }
        *eq = '\0';
        GstRTSPMediaFactory *factory =
            opt_backchannel != NULL ? gst_rtsp_onvif_media_factory_new() : gst_rtsp_media_factory_new();
        /* The '=' was overwritten with a terminator, so *m is now the path alone and the launch
           line starts right behind it. */
        gst_rtsp_media_factory_set_launch(factory, eq + 1);
        /* Each client gets a pipeline of its own instead of joining one that is already running. */
        gst_rtsp_media_factory_set_shared(factory, FALSE);
        /* With "all" or no option neither branch runs, and the factory keeps its default
           transports. */
        if (opt_protocols != NULL && strcmp(opt_protocols, "tcp") == 0) {
            gst_rtsp_media_factory_set_protocols(factory, GST_RTSP_LOWER_TRANS_TCP);
        } else if (opt_protocols != NULL && strcmp(opt_protocols, "udp") == 0) {
            gst_rtsp_media_factory_set_protocols(factory, GST_RTSP_LOWER_TRANS_UDP);
        }
        if (opt_backchannel != NULL) {
            gst_rtsp_onvif_media_factory_set_backchannel_launch(GST_RTSP_ONVIF_MEDIA_FACTORY(factory),
                                                                opt_backchannel);
            gst_rtsp_media_factory_set_media_gtype(factory, GST_TYPE_RTSP_ONVIF_MEDIA);
        }
        if (auth != NULL) {
            /* Access lets the role reach the mount and construct lets it create the media; a
               client needs both to be served once auth is on. */
            gst_rtsp_media_factory_add_role(factory, "user", GST_RTSP_PERM_MEDIA_FACTORY_ACCESS, G_TYPE_BOOLEAN,
                                            TRUE, GST_RTSP_PERM_MEDIA_FACTORY_CONSTRUCT, G_TYPE_BOOLEAN, TRUE,
                                            NULL);
        }
        /* The mount points take over the factory reference, so it is not released here. */
        gst_rtsp_mount_points_add_factory(mounts, *m, factory);
    }
    g_object_unref(mounts);

    /* Connected before the server is attached, so that no client can arrive unlogged. */
    g_signal_connect(server, "client-connected", G_CALLBACK(on_client_connected), NULL);
    /* Attaches to the default main context, the one the loop was created on; a return of 0 means
       no source was created. */
    if (gst_rtsp_server_attach(server, NULL) == 0) {
        fprintf(stderr, "cannot listen on 127.0.0.1:%s\n", opt_port);
        return 1;
    }
    /* Installed before READY is printed, so a parent that waits for that line can stop the server
       cleanly from then on. */
    g_unix_signal_add(SIGTERM, on_signal, loop);
    g_unix_signal_add(SIGINT, on_signal, loop);
    /* The port it listens on: the one asked for, or the one the kernel gave for "0". */
    printf("READY %d\n", gst_rtsp_server_get_bound_port(server));
    /* The loop below blocks, so an unflushed READY line could stay in the buffer while the parent
       waits for it. */
    fflush(stdout);
    g_main_loop_run(loop);

    if (auth != NULL) {
        g_object_unref(auth);
    }
    g_object_unref(server);
    g_main_loop_unref(loop);
    return 0;
}
